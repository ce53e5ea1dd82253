#include "common/ui/DesktopSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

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
}
