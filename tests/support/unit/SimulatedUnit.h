// A loudspeaker processor of any model, as far as the wire can tell. It shares no code with the program, so that a
// mistake in one cannot hide the same mistake in the other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sonavel::test {

using Block = std::vector<std::uint8_t>;

struct Request {
    int kind = 0;
    int deviceId = 0;
    int program = 0;
    int group = 0;
    int channel = 0;
    int parameter = 0;
    Block payload;

    bool IsWrite() const { return kind == 0xA1; }
};

/// A frame with its preamble, as either side puts it on the wire.
Block Wrap(const Request& frame);

struct UnitProgram {
    std::string name;
    std::array<Block, 4> inputs;
    std::array<Block, 8> outputs;

    friend bool operator==(const UnitProgram&, const UnitProgram&) = default;
};

class SimulatedUnit {
public:
    /// `model` is 1, 2 or 3. All programs start flat and unnamed.
    explicit SimulatedUnit(int model = 1, int id = 1);

    /// Gives every program its own name and a different, plausible tuning.
    void LoadExamplePrograms();

    /// The reply, unless the request is for another unit or this one is silent.
    std::optional<Block> Handle(const Request& request);

    int model;
    int id;
    bool silent = false;                   ///< A silent unit still records what it is sent, but applies nothing.
    std::array<UnitProgram, 31> programs;  ///< The first is the live one.
    std::array<Block, 256> settings;       ///< By sub-code.
    /// What the meters show. While empty they wander.
    Block levels;
    std::vector<Request> received;

private:
    void Write(const Request& request);
    Block Read(const Request& request);
    Block ReadLevels();
    Block& Channel(const Request& request);

    int m_levelPhase = 0;
};

}  // namespace sonavel::test
