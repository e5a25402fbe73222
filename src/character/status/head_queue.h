#pragma once

namespace bxxl {

// One step through the session's queue of wanted head pictures. It starts at most one new role, and gives a role up
// after three requests.
void manageGetUseHead();

}  // namespace bxxl
