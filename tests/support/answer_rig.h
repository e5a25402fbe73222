#pragma once

#include <map>

#include "tests/support/journey.h"
#include "ui/ids.h"

namespace bxxl {

// A game logged in once, which takes any bytes as one answer from its server, with a screen open that shows it.
// The line is cut after the login, so that what the game asks for goes nowhere and the answers are the rig's alone.
class AnswerRig : public Journey {
public:
    // An input is a screen and the message, id first. A screen that does not show the message's answer stands for
    // one that does, unless its top bit is set: then it picks any screen of the game.
    static constexpr size_t HeaderSize = 1;

    void feed(std::string_view input);
    // The screen that an input of this screen and message id opens.
    ScreenId screenFor(uint8_t screen, MessageId id) const;

protected:
    void SetUp() override;
    void TearDown() override { quit(); }

private:
    void logIn();
    bool playing() const;

    // The screens on which the journeys meet each answer, from the fuzzer's seeds.
    std::map<MessageId, std::vector<ScreenId>> showing_;
    std::vector<ScreenId> everyScreen_;
    int fedSinceLogin_ = 0;
};

}  // namespace bxxl
