// A session manager for the session tests: it accepts the connections of the programs that
// register with it and does nothing more, until it is killed as a crashing session manager goes.
// It prints the network address of its local listener on its first line.

#include <X11/SM/SMlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int acceptAnyHost(char*) { return 1; }

int registerClient(SmsConn connection, SmPointer, char* previousId) {
    std::free(previousId);
    static char fixedId[] = "1standin";
    char* id = SmsGenerateClientID(connection);
    return SmsRegisterClientReply(connection, id != nullptr ? id : fixedId);
}

void interactRequest(SmsConn, SmPointer, int) {}
void interactDone(SmsConn, SmPointer, int) {}
void saveYourselfRequest(SmsConn, SmPointer, int, int, int, int, int) {}
void saveYourselfPhase2Request(SmsConn, SmPointer) {}
void saveYourselfDone(SmsConn, SmPointer, int) {}

void closeConnection(SmsConn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

int newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client = {registerClient, nullptr};
    callbacks->interact_request = {interactRequest, nullptr};
    callbacks->interact_done = {interactDone, nullptr};
    callbacks->save_yourself_request = {saveYourselfRequest, nullptr};
    callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, nullptr};
    callbacks->save_yourself_done = {saveYourselfDone, nullptr};
    callbacks->close_connection = {closeConnection, nullptr};
    callbacks->set_properties = {setProperties, nullptr};
    callbacks->delete_properties = {deleteProperties, nullptr};
    callbacks->get_properties = {getProperties, nullptr};
    return 1;
}

}  // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("Stand-in", "1", newClient, nullptr, acceptAnyHost, sizeof error, error)) {
        std::fprintf(stderr, "%s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "%s\n", error);
        return 3;
    }
    // Only the local listener: a message to a closed local socket fails at once, as the tests
    // expect, where a network socket may take it first.
    const char* local = nullptr;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
        char* address = IceGetListenConnectionString(listeners[i]);
        if (local == nullptr && std::strncmp(address, "local/", 6) == 0) local = address;
    }
    if (local == nullptr) return 4;
    std::printf("%s\n", local);
    std::fflush(stdout);

    std::vector<IceConn> connections;
    for (;;) {
        std::vector<pollfd> watched;
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn connection : connections)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) <= 0) continue;
        for (int i = 0; i < count; ++i) {
            if (watched[static_cast<std::size_t>(i)].revents == 0) continue;
            IceAcceptStatus status;
            if (IceConn connection = IceAcceptConnection(listeners[i], &status))
                connections.push_back(connection);
        }
        std::vector<IceConn> open;
        for (std::size_t k = 0; k < connections.size(); ++k) {
            if (watched[static_cast<std::size_t>(count) + k].revents == 0 ||
                IceProcessMessages(connections[k], nullptr, nullptr) == IceProcessMessagesSuccess)
                open.push_back(connections[k]);
        }
        connections = open;
    }
}
