#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// Another program at work on a database file while the programs have it open: the sqlite3
// command-line program, started on the file, runs the statements it is given and keeps its
// connection open until it ends, and with it what it holds (a lock, an open transaction, changes
// kept in a write-ahead log).
class OtherProgram {
  public:
    explicit OtherProgram(const std::string& path);
    // Ends the program, which closes its connection, and waits for it.
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs SQL and returns what the program printed once it had: the rows of a query, one per
    // line, and its error messages.
    std::string run(const std::string& sql);

  private:
    pid_t pid_ = -1;
    int input_ = -1;   // its standard input
    int output_ = -1;  // its standard output and error
};

}  // namespace testing_support
