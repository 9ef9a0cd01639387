// Sends Ctrl-Break to every dice.exe. Wine's console cannot, so this does what the console of
// Windows does: it starts a thread at CtrlRoutine inside the process.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <bit>
#include <string_view>

int main() {
  const auto routine = std::bit_cast<LPTHREAD_START_ROUTINE>(
      GetProcAddress(GetModuleHandleA("kernelbase.dll"), "CtrlRoutine"));
  HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(processes, &entry); more != FALSE;
       more = Process32Next(processes, &entry)) {
    if (std::string_view(entry.szExeFile) == "dice.exe") {
      CreateRemoteThread(OpenProcess(PROCESS_ALL_ACCESS, FALSE, entry.th32ProcessID), nullptr, 0,
                         routine, std::bit_cast<void*>(CTRL_BREAK_EVENT), 0, nullptr);
    }
  }
}
