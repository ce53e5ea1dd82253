// A program whose session manager goes away: a stand-in session manager in a process of its own
// accepts the program's session connection, as the desktop's does, and is killed. The program
// then does with the broken connection what Qt does with it.

// The session management library, which Qt's desktop platform talks to the session manager
// through. Its header defines these words as macros; the test sources compiled after this one
// use them as names.
#include <X11/SM/SMlib.h>
#undef Bool
#undef Status
#undef True
#undef False

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <QObject>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ui/DesktopSession.h"

namespace desktop_session_test {

namespace {

void noSaveYourself(SmcConn, SmPointer, int, int, int, int) {}
void noDie(SmcConn, SmPointer) {}
void noSaveComplete(SmcConn, SmPointer) {}
void noShutdownCancelled(SmcConn, SmPointer) {}

// What the program does next with its broken session connection.
enum class NextStep {
    Read,   // Qt's watch finds the socket readable and has the library read what came
    Write,  // the program answers the session manager (it has saved) before reading
};

struct BrokenCase {
    const char* name;
    NextStep step;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenSession : public ::testing::TestWithParam<BrokenCase> {
  protected:
    void SetUp() override {
        followDesktopSession(window_, [](SessionEndRequest&) {});
        manager_.start(QStringLiteral(SESSION_MANAGER_STAND_IN), {});
        ASSERT_TRUE(manager_.waitForReadyRead(30000)) << manager_.readAllStandardError().data();
        address_ = manager_.readLine().trimmed().toStdString();
        SmcCallbacks callbacks{};
        callbacks.save_yourself.callback = noSaveYourself;
        callbacks.die.callback = noDie;
        callbacks.save_complete.callback = noSaveComplete;
        callbacks.shutdown_cancelled.callback = noShutdownCancelled;
        char error[256] = "";
        char* clientId = nullptr;
        connection_ = SmcOpenConnection(address_.data(), nullptr, SmProtoMajor, SmProtoMinor,
                                        SmcSaveYourselfProcMask | SmcDieProcMask |
                                            SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask,
                                        &callbacks, nullptr, &clientId, sizeof error, error);
        std::free(clientId);
        ASSERT_NE(connection_, nullptr) << error;
    }

    void TearDown() override {
        if (connection_ != nullptr) SmcCloseConnection(connection_, 0, nullptr);
        killManager();
    }

    // The session manager crashes: its process ends at once, its end of the connection closed
    // by the system, and its socket file left behind, which the test takes away.
    void killManager() {
        if (manager_.state() == QProcess::NotRunning) return;
        manager_.kill();
        manager_.waitForFinished(30000);
        // "local/host:@/tmp/.ICE-unix/<pid>": the socket's file after the host (and the
        // abstract name's mark).
        const std::size_t path = address_.find('/', address_.find(':'));
        if (path != std::string::npos) std::remove(address_.substr(path).c_str());
    }

    QObject window_;
    QProcess manager_;
    std::string address_;
    SmcConn connection_ = nullptr;
};

// The broken connection is dropped: the program goes on (the library's own handler would have
// ended it, and the broken pipe's signal would have, before the library could report it), its
// watch on the connection stays quiet instead of waking without pause, and the number of the
// connection's socket is closed only when the program closes the connection as it ends.
TEST_P(BrokenSession, IsDroppedAndTheProgramGoesOn) {
    IceConn ice = SmcGetIceConnection(connection_);
    const int socket = IceConnectionNumber(ice);
    killManager();
    if (GetParam().step == NextStep::Read) {
        pollfd ended{socket, POLLIN, 0};
        ASSERT_EQ(poll(&ended, 1, 30000), 1);
        EXPECT_EQ(IceProcessMessages(ice, nullptr, nullptr), IceProcessMessagesIOError);
    } else {
        SmcSaveYourselfDone(connection_, 1);
    }
    pollfd watch{socket, POLLIN, 0};
    EXPECT_EQ(poll(&watch, 1, 0), 0);
    EXPECT_NE(fcntl(socket, F_GETFD), -1);
    EXPECT_EQ(SmcCloseConnection(connection_, 0, nullptr), SmcClosedNow);
    connection_ = nullptr;
    EXPECT_EQ(fcntl(socket, F_GETFD), -1);
}

INSTANTIATE_TEST_SUITE_P(Steps, BrokenSession,
                         ::testing::Values(BrokenCase{"Read", NextStep::Read},
                                           BrokenCase{"Write", NextStep::Write}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace desktop_session_test
