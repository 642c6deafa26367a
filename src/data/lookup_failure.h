// What a reference lookup does when its statement cannot run: a data file is missing, a
// table or column does not exist, the file is no database.
//
// Each statement of the catalogue (data/statements.h) carries one fixed policy; callers do
// not choose. An empty result is never a failure: it is no row, and the reader's default.
//   kIgnore       the lookup yields no row, so the reading goes on with empty text;
//   kSilentAbort  throws SilentAbort: the command ends at once, shows nothing, and keeps the
//                 lines it has already written;
//   kUnguarded    throws UnguardedError: the command ends and its message is shown, in the
//                 window's default error box under the application title "霁岚八字软件",
//                 on stderr with exit code 2 in the command line.
// Both exceptions are caught once, where a command is dispatched, never inside a reading.
#pragma once

#include <stdexcept>
#include <string>

namespace jilan {

enum class FailurePolicy { kIgnore, kSilentAbort, kUnguarded };

// Ends the current command without a message. what() names the statement and the engine's
// message, for the command line's one-line note; the window shows nothing.
class SilentAbort : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Ends the current command with the database engine's message as what(), shown to the user.
class UnguardedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jilan
