#pragma once

// A disk that fills up under SQLite, as a small file system would: while a SqliteFullDisk lives,
// SQLite's writes to a database file whose name ends in ".kelvarro-part" or ".part<N>" (the names a
// copy of the plan is written under) fail with SQLITE_FULL once the file would grow past bytes;
// every other file, and its journal, is written as usual. Connections opened after the first one
// is made go through it, so a test opens its plan after making it.
class SqliteFullDisk
{
public:
    explicit SqliteFullDisk(long long bytes);
    ~SqliteFullDisk();
    SqliteFullDisk(const SqliteFullDisk &) = delete;
    SqliteFullDisk &operator=(const SqliteFullDisk &) = delete;
};
