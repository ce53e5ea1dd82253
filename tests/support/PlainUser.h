#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A user whose rights over files are only those the permission bits give it: the user id, its
// group and its further groups.
struct PlainUser {
    unsigned user = 0;
    unsigned group = 0;
    std::vector<unsigned> groups;  // further groups, without the user's own group
};

// True when the tests run as root, who may write any file whatever its permission bits.
bool runningAsRoot();

// The user the file checks of a plain user run as: run as root, ids that no account of the
// machine needs to have, with two further groups; otherwise the user the tests run as.
PlainUser plainUser();

// Runs the body as the plain user and returns what it returned. Run as root, it runs in a child
// process that takes the further groups, then the group, then the user id, so that none of
// root's rights remain; otherwise in this process. The body reports what it saw instead of
// asserting (an assertion in a child counts nowhere) and opens no database this process holds
// open. A child that cannot switch or ends without a report gives a text beginning "child:".
std::string runAsPlainUser(const std::function<std::string()>& body);

// Gives the file or folder to the plain user, so that a child running as it may use it.
void giveToPlainUser(const std::string& path);

}  // namespace testing_support
