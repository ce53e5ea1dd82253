#include "common/ui/DesktopSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

// The library under Qt's session management on the desktop; Qt leaves its failure handling to
// the program.
#include <X11/ICE/ICElib.h>
// Its header defines these plain words as macros; the sources compiled after this one use them
// as names.
#undef Bool
#undef Status
#undef True
#undef False
#include <fcntl.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// The desktop's session manager as the commit sees it.
class DesktopSessionEnd : public SessionEndRequest {
  public:
    explicit DesktopSessionEnd(QSessionManager& manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void release() override { manager_.release(); }
    void cancel() override { manager_.cancel(); }

  private:
    QSessionManager& manager_;
};

// Qt answers the session manager's quit by closing every window first: a window's close would
// run its own handling again (a question, a store, the main window's unload) under a command
// still waiting in its dialog, and a window that refuses to close would keep the program
// running. The quit ends the loops instead.
class QuitEndsLoops : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        QCoreApplication::exit(0);
        return true;
    }
};

// The session connection broke: the session manager is gone. The library's own handler would
// end the program there and then (status 1), its settings unwritten and its changes not asked
// about; this one drops the connection and lets the program go on. The library marks the
// connection broken first, so nothing more is read from it or written to it.
void dropSessionConnection(IceConn connection) {
    // Qt goes on watching the connection's socket, which now reads as ended and would wake the
    // program without pause, each time to no purpose. The socket's number is given to a
    // descriptor that never wakes: the number stays taken, so no file opened later receives it,
    // and the library closes it with the connection when the program ends.
    const int socket = IceConnectionNumber(connection);
    const int quiet = eventfd(0, EFD_CLOEXEC);
    if (quiet < 0) return;
    if (socket >= 0) dup3(quiet, socket, O_CLOEXEC);
    close(quiet);
}

// Does nothing: a write to the broken connection then fails, as the library expects, instead of
// ending the program. A handler rather than ignoring the signal, since programs started from this
// one take ignored signals with them and would not end on a broken pipe of their own.
void brokenPipe(int) {}

}  // namespace

void followDesktopSession(QObject& mainWindow, std::function<void(SessionEndRequest&)> commit) {
    // Direct: the session manager waits for the answer while the request runs.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
        [commit = std::move(commit)](QSessionManager& manager) {
            DesktopSessionEnd request(manager);
            commit(request);
        },
        Qt::DirectConnection);
    QCoreApplication::instance()->installEventFilter(new QuitEndsLoops(&mainWindow));
    IceSetIOErrorHandler(dropSessionConnection);
    // A message to a session manager that has just gone would otherwise end the program by the
    // signal of a broken pipe, before the library could report the broken connection.
    struct sigaction onBrokenPipe {};
    onBrokenPipe.sa_handler = brokenPipe;
    sigemptyset(&onBrokenPipe.sa_mask);
    onBrokenPipe.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &onBrokenPipe, nullptr);
}
