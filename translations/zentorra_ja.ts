<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>勤務表を消去</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>終了日:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>終了日を開始日より前にすることはできません</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>指定期間の勤務表をコピー</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>コピー元:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>コピー日数:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>コピー先:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>コピー元とコピー先の期間が重なっています</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>休日の設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>毎年繰り返す</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>従業員の固定割り当ての設定</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>従業員:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>備考:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>従業員を選択してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>データベースを開けませんでした！</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>データベースを更新しました！</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>データベースを更新できませんでした！</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>終了日:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>担当者:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDFに出力</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>従業員</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>従業員</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source> Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>担当者 %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>従業員別週間</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>個人別週間</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>シフト割当週間</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>従業員別月間</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>個人別月間</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>従業員カレンダー</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>個人カレンダー</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>従業員別日付</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>従業員タイムシート</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>シフト割当</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>従業員勤務時間</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>個人勤務時間</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;すべて&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>開始日を終了日より後にすることはできません</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>担当者を選択してください</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>PDFファイルに出力</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDFファイル(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>この選択では印刷するものがありません。</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>印刷に失敗しました</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>火</translation>
    </message>
    <message>
        <source>We</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 は別のプログラムのデータを含んでいるため、勤務表として開きません。</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>勤務表 %1 は破損しています。</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>勤務表 %1 は破損しています: %2 を完全には読み込めません。</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>ファイルの検査結果:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>「%1」は勤務表ファイルの名前ではありません。</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>%1 に新しい勤務表を作成できません: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>勤務表 %2 の %1 を読み込めません: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>勤務表の情報を保存できませんでした！</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>修復中に勤務表を保存できませんでした！</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]、その日は休日です。従業員は不要のため、その日に従業員を割り当てないでください</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]、従業員 [%4] は存在しないため、割り当てないでください</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]、従業員 [%4] は休暇中のため、割り当てできません</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]、従業員 [%4] を複数のシフトに割り当てることはできません</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]。従業員は不要のため、その日に従業員を割り当てないでください</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>必要数より少ない</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>必要数より多い</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>日付:[%1]グループ:[%2]シフト:[%3]、必要人数 %4 人、その日の割り当て人数 %5 人、</translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>勤務表を取得できませんでした</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>勤務表を保存できませんでした</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>その日はすでに割り当てられています</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>その日のこのシフトには従業員は不要です</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>その日は休日のため、従業員は不要です</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>その日のこのシフトにはすでに十分な従業員が割り当てられています</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>勤務表を消去できませんでした！</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>前週の勤務表をコピーできませんでした！</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>%1 からの勤務表をコピーできませんでした！</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>勤務表を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>現在の勤務表をチェック</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>現在の勤務表に問題はありません</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>従業員を自動的に割り当てますか？</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>インポートできませんでした！</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>内容が空です！</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>エクスポートできませんでした！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>従業員</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>固定勤務表</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>固定の休日</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>従業員の休暇</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>勤務表の表示開始曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>勤務表の周期:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>24 時間表示を使う</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>勤務する曜日</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>従業員を勤務表に固定</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>従業員の固定割り当て</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>略称</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>指名従業員</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>勤務表</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>オプションを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>顧客 ID</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>次の変更は保存されていません: %1。
閉じて変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>グループ X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>%1 行目: 名前を空にすることはできません。</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>%1 行目: ID を空にすることはできません。</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>%1 行目: ID「%2」に「;」や改行を含めることはできません。</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>%1 行目: ID「%2」は %3 行目ですでに使われています。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>%1 行目: 名前「%2」に「;」や改行を含めることはできません。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>%1 行目: 名前「%2」は %3 行目ですでに使われています。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存できませんでした！</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>勤務表から %1 を読み込めませんでした:
%2
読み込み直すまで、保存しても書き込まれません。</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>勤務表から %1 を読み込めなかったため、保存すると見ていないレコードが削除されるおそれがあります。
今すぐ勤務表から読み込み直しますか？ここに表示されている内容は破棄されます。</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>このダイアログが読み込んだ後に、別のプログラムが勤務表の %1 を変更しました。
保存: ここに表示されている内容で上書きします。
変更を破棄: ここに表示されている内容を破棄し、勤務表の内容を表示します。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>%1 行目: 名前「%2」は「グループなし」用に予約されています。</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 をインポートしています...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 をエクスポートしています...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 を保存しています...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアのアップデート</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>新しいバージョンを自動的に確認する</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>新しいバージョン[%1]があります。現在のバージョン[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>現在のバージョン[%1]は最新です</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>ファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>アップデートファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>アップデートファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>アップデートファイルのダウンロードが完了しました
アップデートが自動的に開始されます</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>アップデートプログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>アップデート中です。キャンセルしますか？</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (見つかりません)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>勤務表を自動作成</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>勤務表を更新</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>従業員別に表示</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>シフト別に表示</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>1 つのグループを表示</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>1 人の従業員を表示</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>勤務表を自動生成</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>指定期間の勤務表を自動生成</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>前の周期の勤務表をコピー</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>指定期間の勤務表をコピー</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>勤務表を消去</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>指定期間の勤務表を消去</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>休暇の設定</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>従業員:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>備考:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>従業員を選択してください。</translation>
    </message>
</context>
<context>
    <name>WorkDateAssign</name>
    <message>
        <source>Employees and date settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date can&apos;t set before start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a day of week.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkWeekSelect</name>
    <message>
        <source>Day of week to work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one day at least.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZentorraMain</name>
    <message>
        <source>Kelvarro</source>
        <translation>Kelvarro</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>担当者:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>前年</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>年</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>前月</translation>
    </message>
    <message>
        <source>M</source>
        <translation>月</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>前週</translation>
    </message>
    <message>
        <source>W</source>
        <translation>週</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>The next week</source>
        <translation>翌週</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>翌月</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>翌年</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>データベースを開く</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>データベースを保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>従業員</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>固定勤務表</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>シフト別に表示</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>従業員別に表示</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>1 つのグループを表示</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>1 人の従業員を表示</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;システムの言語&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>%1 から %2 までの既存の勤務表を
消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>既存の勤務表を置き換えてもよろしいですか？</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>コピー元の勤務表が空です。続行しますか？</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>既存の勤務表を削除しますか？</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>データベースファイル (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>データベースを開けませんでした！</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>名前を付けてデータベースを保存</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>データベースを別名で保存できませんでした！</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>言語の変更はソフトウェアの再起動後に有効になります。</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>勤務表を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>指定期間の勤務表を自動生成</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>周期日数:</translation>
    </message>
</context>
</TS>
