#pragma once

namespace bxxl::driver {

inline constexpr float FrameSeconds = 1.f / 60;

// How time passes while a player acts. By itself it updates the game as fast as it can, and draws nothing.
class Frames {
public:
    virtual ~Frames() = default;

    // One frame, at the pace of play.
    virtual void play();
    // One frame, without waiting for its time.
    virtual void rush() { play(); }
    // Whether the game is known to be in the middle of an exchange with its server.
    virtual bool busy() { return false; }
};

// Frames as a person sees them: read from the window, drawn, and played at sixty a second.
class RealTimeFrames : public Frames {
public:
    void play() override;
    void rush() override;
};

}  // namespace bxxl::driver
