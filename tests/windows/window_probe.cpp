// What Windows itself says about a running program's window and the
// clipboard, for the checks of the real window (scripts/check-windows-window):
// the measurements come from the system, not from the program measured.
//
//   window_probe window TITLE [WAIT_MS]
//       waits up to WAIT_MS (default 20000) for a visible top-level window
//       titled TITLE and prints, in screen pixels:
//         outer LEFT TOP WIDTH HEIGHT
//         client LEFT TOP WIDTH HEIGHT
//         screen WIDTH HEIGHT
//         dpi DOTS_PER_INCH
//         title CAPTION
//         tool 1 for a tool frame (WS_EX_TOOLWINDOW), else 0
//   window_probe active
//       the same for the active window (one without a caption, too): the
//       window the keyboard goes to, as Windows itself says
//   window_probe gone TITLE [WAIT_MS]
//       waits until no visible window has that title; exits 1 if one stays
//   window_probe clipboard
//       prints the clipboard's Unicode text in UTF-8, exits 1 without one
//   window_probe clear
//       empties the clipboard
// Exits 1 when the window or the text is not there, 2 on a wrong call.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  if (IsWindowVisible(window) && std::wcscmp(text, search->title) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND Find(const wchar_t* title) {
  Search search{title, nullptr};
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  return out;
}

int Describe(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  std::printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
  std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  std::printf("screen %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  std::printf("dpi %d\n", dpi);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  std::printf("title %s\n", Utf8(title).c_str());
  std::printf("tool %d\n", (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0 ? 1 : 0);
  return 0;
}

int Window(const wchar_t* title, DWORD patience) {
  const DWORD start = GetTickCount();
  HWND window = nullptr;
  while ((window = Find(title)) == nullptr && GetTickCount() - start < patience) Sleep(50);
  if (window == nullptr) {
    std::fprintf(stderr, "no window titled %s\n", Utf8(title).c_str());
    return 1;
  }
  return Describe(window);
}

// The foreground window's thread names its active window: the one that
// has the keyboard, which a window shown without activation is not.
int Active() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  HWND window = GetGUIThreadInfo(0, &info) && info.hwndActive != nullptr ? info.hwndActive : GetForegroundWindow();
  if (window == nullptr) return 1;
  return Describe(window);
}

int Gone(const wchar_t* title, DWORD patience) {
  const DWORD start = GetTickCount();
  while (Find(title) != nullptr) {
    if (GetTickCount() - start >= patience) return 1;
    Sleep(50);
  }
  return 0;
}

// The clipboard may be held for a moment by the program that writes it.
bool Open() {
  for (int i = 0; i < 100; ++i) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

int Clipboard() {
  if (!Open()) return 1;
  int status = 1;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      std::fputs(Utf8(text).c_str(), stdout);
      GlobalUnlock(data);
      status = 0;
    }
  }
  CloseClipboard();
  return status;
}

int Clear() {
  if (!Open()) return 1;
  EmptyClipboard();
  CloseClipboard();
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring what = argc > 1 ? argv[1] : L"";
  const DWORD patience = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
  if (what == L"window" && argc > 2) return Window(argv[2], patience);
  if (what == L"active") return Active();
  if (what == L"gone" && argc > 2) return Gone(argv[2], patience);
  if (what == L"clipboard") return Clipboard();
  if (what == L"clear") return Clear();
  std::fputs("usage: window_probe window|gone TITLE [WAIT_MS] | active | clipboard | clear\n", stderr);
  return 2;
}
