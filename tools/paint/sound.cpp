/*
 * Synthesises short sounds and looping tunes from the notes in an element's caption and returns
 * them as WAV bytes. Each note is added into one buffer of samples as a sum of decaying sine
 * waves, and the finished buffer is scaled to a chosen peak. Notes may overlap freely, because
 * loudness is settled only at the end.
 */
#include "tools/paint/sound.h"

#include <array>
#include <cmath>

#include "tools/paint/lookup.h"
#include "tools/paint/random.h"
#include "tools/paint/style.h"

namespace paint {
namespace {

constexpr int sampleRate = 22050;
constexpr double middleC = 261.63;

struct Partial {
    double ratio;
    double level;
};

struct Voice {
    std::string_view name;
    std::array<Partial, 4> partials;
    double attack;  // seconds
    double decay;   // seconds in which it falls to a third
    // The share of the pitch by which it sways: 0.005 is half a percent up and down.
    double vibrato;
    double hiss;
};

// accompany takes the first entry by position, so pluck has to stay there.
constexpr Voice voices[] = {
    {"pluck", {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.12}}}, 0.004, 0.55, 0.001, 0},
    {"flute", {{{1, 1}, {2, 0.18}, {3, 0.08}, {4, 0.02}}}, 0.12, 0.7, 0.005, 0.012},
    {"bell", {{{1, 1}, {2.76, 0.45}, {5.4, 0.2}, {2, 0.2}}}, 0.002, 0.16, 0, 0},
    {"drum", {{{0.25, 1}, {0.4, 0.6}, {0.58, 0.3}, {0.9, 0.2}}}, 0.002, 0.09, 0, 0.25},
    {"clash", {{{2.3, 0.6}, {3.9, 0.7}, {6.1, 0.6}, {8.7, 0.4}}}, 0.001, 0.11, 0, 0.7},
};

// The samples of one sound. In a loop, what rings past the end comes back at the start.
class Track {
public:
    // The extra sample keeps the buffer from being empty, which the modulo in play relies on.
    Track(double seconds, bool loops) : samples_(static_cast<size_t>(seconds * sampleRate) + 1), loops_(loops) {}

    void play(const Voice& voice, double semitones, double start, double level) {
        const double pitch = middleC * std::exp2(semitones / 12);
        const auto first = static_cast<size_t>(start * sampleRate);
        // After five decays the fade is down to e^-5, under 0.7 percent, so the note can stop
        // there. Without a loop it also stops at the end of the buffer.
        for (size_t i = 0; i < voice.decay * 5 * sampleRate && (loops_ || first + i < samples_.size()); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // The sway is added to the time, and its slope makes the pitch vary about 32 / (2 *
            // pi) = 5 times a second.
            const double angle = fullTurn * pitch * (t + voice.vibrato * std::sin(t * 32) / 32);
            const double fade = std::exp(-t / voice.decay);
            double value = voice.hiss * random_.between(-1, 1) * fade;
            for (const auto [ratio, share] : voice.partials) {
                // Partials above the pitch fade here and again below, so they die away twice as
                // fast and the tone grows duller as it rings. Hiss does the same.
                value += share * std::sin(angle * ratio) * (ratio > 1 ? fade : 1);
            }
            samples_[(first + i) % samples_.size()] += value * level * fade * smoothStep(0, voice.attack, t);
        }
    }

    std::string wav(double peak) const {
        // Keeps a silent track, such as one of rests alone, from dividing by zero.
        double loudest = 1e-9;
        for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
        std::string file;
        const auto put = [&](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
        };
        constexpr uint32_t restOfHeader = 36, formatBytes = 16, pcm = 1, channels = 1, sampleBytes = 2;
        const auto dataBytes = static_cast<uint32_t>(samples_.size() * sampleBytes);
        file += "RIFF";
        put(restOfHeader + dataBytes, 4);
        file += "WAVEfmt ";
        put(formatBytes, 4);
        put(pcm, 2);
        put(channels, 2);
        put(sampleRate, 4);
        put(sampleRate * sampleBytes, 4);
        put(sampleBytes, 2);
        put(sampleBytes * 8, 2);
        file += "data";
        put(dataBytes, 4);
        for (size_t i = 0; i < samples_.size(); ++i) {
            // A twentieth of a second of fade-out avoids a click at the end. A loop must go
            // without it, or there would be a dip at the seam.
            const double release = loops_ ? 1 : smoothStep(0, sampleRate / 20.0, samples_.size() - 1.0 - i);
            put(static_cast<int16_t>(samples_[i] / loudest * peak * release * INT16_MAX), sampleBytes);
        }
        return file;
    }

private:
    std::vector<double> samples_;
    bool loops_;
    // A fixed seed, so that a sound comes out the same in each run.
    Random random_{0};
};

// Numbered notation: 1 to 7, then ' for an octave up or _ for one down.
double semitonesOf(const std::string& note) {
    constexpr int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
    if (note.empty() || note[0] < '1' || note[0] > '7' || note.find_first_not_of("'_", 1) != note.npos) {
        throw std::runtime_error("bad note '" + note + "'");
    }
    // "5" gives 7, "1'" gives 12 and "6_" gives 9 - 12 = -3.
    return majorScale[note[0] - '1'] + 12.0 * (std::ranges::count(note, '\'') - std::ranges::count(note, '_'));
}

// Spreads the caption's notes evenly over this time; "-" is a rest.
void playNotes(Track& track, const Element& element, double seconds, bool withEcho) {
    const Voice& voice = named(voices, element.word("voice", "pluck"), "voice");
    const std::vector<std::string> notes = split(element.caption, " ");
    const double beat = seconds / notes.size();
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == "-") continue;
        track.play(voice, semitonesOf(notes[i]), i * beat, 1);
        // The echo comes three quarters of a beat later: with beats of 0.5 seconds, the second
        // note's starts at 1.75 * 0.5 = 0.875.
        if (withEcho) track.play(voice, semitonesOf(notes[i]), (i + 0.75) * beat, 0.18);
    }
}

// Broken fifths on a zither, below the first note of each bar.
void accompany(Track& track, const Element& element, double seconds) {
    constexpr size_t bar = 8;
    const std::vector<std::string> notes = split(element.caption, " ");
    for (size_t i = 0; i < notes.size(); i += bar) {
        if (notes[i] == "-") continue;
        // Only the digit counts, without octave marks, so the root stays within the octave below
        // middle C: "5'" gives 7 - 12 = -5.
        const double root = semitonesOf(notes[i].substr(0, 1)) - 12;
        double beat = i;
        for (const int interval : {0, 7, 12, 7}) {
            track.play(voices[0], root + interval, beat * seconds / notes.size(), interval == 0 ? 0.55 : 0.28);
            beat += 2;
        }
    }
}

}  // namespace

std::string composeSound(const Asset& asset) {
    const Element& element = asset.elements.front();
    const bool tune = element.style == "tune";
    if (!tune && element.style != "tone") throw std::runtime_error("a sound's style is tone or tune");
    checkOptions(element, "voice");
    Track track(asset.seconds, tune);
    // A tone's notes take the first half only, which leaves the second for them to ring out.
    playNotes(track, element, tune ? asset.seconds : asset.seconds / 2, tune);
    if (tune) accompany(track, element, asset.seconds);
    return track.wav(tune ? 0.35 : 0.5);
}

}  // namespace paint
