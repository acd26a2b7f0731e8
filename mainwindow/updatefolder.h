#pragma once

#include <QString>

#ifdef Q_OS_WIN
#include <QFile>

#include <memory>
#endif

// The private folder the update program is downloaded into: a fresh folder of this
// user's own (mode 0700) in the temporary folder, named "kelvarro-update-XXXXXX".
//
// Everything after its creation goes through the handle of the folder made, never through
// its path again: while a slow download runs, the path may be replaced by a link to
// anywhere, and a removal through it would empty the link's target. The removal takes out
// only the program file written, by name, and then the folder itself, never recursively.
// The handle also holds a lock, which tells a later run that the folder is in use.
//
// Not thread-bound: the download's worker thread writes the file; the dialog removes it
// after the worker has ended.
class UpdateFolder
{
public:
    UpdateFolder() = default;
    ~UpdateFolder(); // removes what was written, unless kept
    UpdateFolder(const UpdateFolder &) = delete;
    UpdateFolder &operator=(const UpdateFolder &) = delete;

    // Makes the folder; false when it cannot be made.
    bool create();
    bool isCreated() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // Where the program is written: the folder + "/kvrupdate.exe".
    QString programPath() const;

    // Opens the program file, new, for this user only.
    bool openProgram();
    bool writeProgram(const char *data, qint64 size);
    bool closeProgram();
    // Lets the owner run it, right before it is started.
    bool makeProgramExecutable();

    // The program runs from the folder after this process has ended: nothing is removed.
    void keep();
    // Removes the program file written and the folder, when the path still names it.
    void remove();

    // Removes what downloads of earlier runs left when they were cut short (by a kill,
    // say): folders of the name above, this user's own, not in use, that hold nothing but
    // a program file never made executable (one that was started keeps its folder).
    static void removeLeftovers();

private:
    void closeHandles();

    QString m_path;
#ifdef Q_OS_WIN
    std::unique_ptr<QFile> m_file;
#else
    int m_folder = -1; // the folder made, open and locked
    int m_file = -1;
#endif
    bool m_wroteProgram = false;
    bool m_kept = false;
};
