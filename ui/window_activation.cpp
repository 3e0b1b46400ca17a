#include "ui/window_activation.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace hatchlex {

void activateOverOtherPrograms(QWidget* window)
{
#ifdef _WIN32
    // Windows lets only the program that has the input make another window
    // the foreground one; sharing that program's input for the moment makes us
    // that program, as Windows documents for AttachThreadInput.
    const HWND foreground = GetForegroundWindow();
    const DWORD theirs = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    const DWORD ours = GetCurrentThreadId();
    const bool attached = theirs != 0 && theirs != ours && AttachThreadInput(theirs, ours, TRUE);
    window->activateWindow();
    window->raise();
    SetForegroundWindow(reinterpret_cast<HWND>(window->winId()));
    if (attached)
        AttachThreadInput(theirs, ours, FALSE);
#else
    window->activateWindow();
    window->raise();
#endif
}

}  // namespace hatchlex
