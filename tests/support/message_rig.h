#pragma once

#include "tests/support/journey.h"

namespace bxxl {

// A logged-in game that takes any bytes as a message from its server.
class MessageRig : public Journey {
public:
    // An input is the number of the screen to open first, a number that picks the control to tap afterwards (0 for
    // none), and the message.
    static constexpr size_t HeaderSize = 2;

    void feed(std::string_view input);

protected:
    // Garbage names pictures and sends requests that do not exist, so the usual checks do not apply.
    void TearDown() override { quit(); }

private:
    void logInAfresh();

    int fedSinceLogin_ = 0;
};

}  // namespace bxxl
