<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>清除排班</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>結束日期不能早於開始日期</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>複製指定週期排班</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>複製自：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>複製天數：</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>複製到：</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>來源日期範圍與目標日期範圍有重疊</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>節假日設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天數：</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>每年重複</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>請輸入名稱。</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>鎖定員工設定</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>員工：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>備註：</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>請選擇員工。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>開啟資料庫失敗！</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>更新資料庫成功！</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>更新資料庫失敗！</translation>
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
        <translation>報表</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>人員：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>列印為PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>員工</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>班次</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客戶</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>員工</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source> Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>人員 %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>員工週報</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>單一員工週報</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>排班分配週報</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>員工月報</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>單一員工月報</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>員工月曆</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>單一員工月曆</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>員工依日期</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>員工工時表</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>排班分配</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>員工工作時數</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>單一員工工作時數</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;全部&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>開始日期不能晚於結束日期</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>請選擇人員</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>列印PDF檔案</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF檔案(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>此選擇沒有可列印的內容。</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>二</translation>
    </message>
    <message>
        <source>We</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>六</translation>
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
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 包含其他程式的資料，不會作為排班檔案開啟。</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>排班檔案 %1 已損壞。</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>排班檔案 %1 已損壞：無法完整讀取 %2。</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>檔案檢查報告：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>「%1」不是排班檔案的名稱。</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>無法在 %1 中建立新的排班檔案：%2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>無法讀取排班檔案 %2 的 %1：%3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>儲存排班資訊失敗！</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>修復時儲存排班失敗！</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]，當天為節假日。不需要員工，請勿為當天安排員工工作</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]，員工 [%4] 不存在，請勿安排該員工</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]，員工 [%4] 正在休假，無法安排</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]，員工 [%4] 不能被安排到多個班次</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]。不需要員工，請勿為當天安排員工工作</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>少於需要人數</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>多於需要人數</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>日期：[%1]群組：[%2]班次：[%3]，需要 %4 名員工，當天已安排 %5 名員工，</translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>取得排班失敗</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>儲存排班失敗</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>當天已安排</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>當天該班次不需要員工</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>不需要員工，當天為節假日</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>當天該班次已安排足夠的員工</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>清除排班失敗！</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>複製上一週排班失敗！</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>從 %1 複製排班失敗！</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>無法讀取排班檔案：%1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>檢查目前排班</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>目前排班正確</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>是否自動分配員工？</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV 檔案(*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>內容為空！</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>匯出失敗！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>員工</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>班次</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>固定排班</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>節假日</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>固定節假日</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>員工休假</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>排班一律從此日開始顯示</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>排班週期：</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>使用 24 小時制</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>每週工作日</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>鎖定員工到排班</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>鎖定員工工作日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>簡稱</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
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
        <translation>群組</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>班次</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>指定員工</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排班</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>無法將選項寫入 %1。</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>客戶</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>客戶編號</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客戶</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>以下變更尚未儲存：%1。
關閉並捨棄這些變更？</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>群組 X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>第 %1 列：名稱不能為空。</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>第 %1 列：ID 不能為空。</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>第 %1 列：ID「%2」不能包含「;」或換行符號。</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>第 %1 列：ID「%2」已在第 %3 列使用。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>第 %1 列：名稱「%2」不能包含「;」或換行符號。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>第 %1 列：名稱「%2」已在第 %3 列使用。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>無法從排班檔案讀取%1：
%2
在重新讀取之前，儲存不會寫入它們。</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>無法從排班檔案讀取%1，儲存可能會刪除您未看到的記錄。
現在從排班檔案重新讀取嗎？此處顯示的內容將被捨棄。</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>自此對話框讀取以來，另一個程式已變更排班檔案中的%1。
儲存：以此處顯示的內容覆寫。
丟棄：捨棄此處顯示的內容，並顯示排班檔案中儲存的內容。</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>第 %1 列：名稱「%2」保留表示「無群組」。</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>正在匯入%1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>正在匯出%1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>正在儲存%1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>自動偵測新版本</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>有新版本[%1]可用，目前版本[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>目前版本[%1]已是最新版本</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>下載檔案失敗</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>建立更新檔案失敗</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>寫入更新檔案失敗</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>更新檔案下載完成
更新程式將自動啟動</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>啟動更新程式失敗</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>正在更新，要取消嗎？</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（找不到）</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>自動產生排班</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>重新整理排班</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>依員工檢視</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>依排班檢視</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>檢視全部</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>檢視單一群組</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>檢視單一員工</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>自動產生排班</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>自動產生指定日期排班</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>複製上一週期排班</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>複製指定週期排班</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>清除排班</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>清除指定日期排班</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>休假設定</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>員工：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天數：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>備註：</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>請選擇員工。</translation>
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
        <translation>群組：</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>人員：</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>年</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>M</source>
        <translation>月</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>上一週</translation>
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
        <translation>下一週</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>開啟資料庫</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>儲存資料庫</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>員工</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>班次</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>固定排班</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>依排班檢視</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>依員工檢視</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>檢視全部</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>檢視單一群組</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>檢視單一員工</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>節假日</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;系統語言&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>確定要清除從 %1 到 %2 的
現有排班嗎？</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>確定要取代現有排班嗎？</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>來源排班為空，是否繼續？</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>刪除現有排班嗎？</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>資料庫檔案 (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>開啟資料庫失敗！</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>資料庫另存新檔</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>資料庫另存新檔失敗！</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>語言變更將在軟體重新啟動後生效。</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>無法讀取排班：%1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>自動產生指定日期排班</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>週期天數：</translation>
    </message>
</context>
</TS>
