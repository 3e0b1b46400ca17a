#include "ui/window_activation.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace hatchlex {
namespace {

#ifdef _WIN32
// Windows lets only the program that has the input make another window the
// foreground one; sharing that program's input for the moment makes us that
// program, as Windows documents for AttachThreadInput.
class ForegroundInputShared {
public:
    ForegroundInputShared()
    {
        const HWND foreground = GetForegroundWindow();
        theirs_ = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
        attached_ = theirs_ != 0 && theirs_ != ours_ && AttachThreadInput(theirs_, ours_, TRUE);
    }
    ~ForegroundInputShared()
    {
        if (attached_)
            AttachThreadInput(theirs_, ours_, FALSE);
    }
    ForegroundInputShared(const ForegroundInputShared&) = delete;
    ForegroundInputShared& operator=(const ForegroundInputShared&) = delete;

private:
    DWORD theirs_ = 0;
    DWORD ours_ = GetCurrentThreadId();
    bool attached_ = false;
};
#endif

}  // namespace

void activateOverOtherPrograms(QWidget* window)
{
#ifdef _WIN32
    const ForegroundInputShared shared;  // while Qt asks Windows for the foreground
#endif
    window->activateWindow();
    window->raise();
}

}  // namespace hatchlex
