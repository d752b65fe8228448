/*
 * Answers framed requests from state held in memory, laid out as the blocks that go over the wire.
 * Handle is the way in: it filters by device id, records the request, lets Write or Read act on
 * the programs or the settings, and wraps the outcome as a reply frame. Channel data is kept as
 * raw bytes, so a write lands at an offset and a read hands back the block as it is. Program 0 is
 * the live one, and reading another can overwrite it.
 */
#include "support/unit/SimulatedUnit.h"

#include <algorithm>

namespace sonavel::test {
namespace {

constexpr int kInputGroup = 1;
constexpr int kSystemGroup = 3;
enum SystemCode { kName = 0, kSource = 1, kLevels = 2, kTextB = 16, kBacklight = 20, kId = 21, kTemperature = 22 };

// Words go low byte first: 600 is 0x0258 and is stored as 58 02. An offset too near the end of the
// block throws, because of at().
void PutWords(Block& block, int offset, std::initializer_list<int> words) {
    for (const int word : words) {
        block.at(offset++) = word & 0xFF;
        block.at(offset++) = word >> 8;
    }
}

// The name fills the last 8 bytes of a channel, cut or padded with zeros to fit.
void PutName(Block& block, std::string name) {
    name.resize(8);
    std::ranges::copy(name, block.end() - 8);
}

Block FlatInput() {
    Block block(96);
    for (int band = 0; band < 31; ++band) PutWords(block, 2 * band, {600});
    PutWords(block, 64, {1, 1100, 0, 0, 10, 2, 30000, 2, 40});
    return block;
}

Block FlatOutput() {
    Block block(80);
    // Four words are reserved for each band and the last stays 0. The first runs 50, 200, 600 and
    // so on up to 9600 for band 5.
    for (int band = 0; band < 6; ++band) PutWords(block, 8 * band, {50 * (1 << band) * (band + 1), 600, 45});
    PutWords(block, 48, {1, 1100, 0, 1, 10, 2, 30000, 2, 400, 0, 20});
    return block;
}

}  // namespace

Block Wrap(const Request& frame) {
    Block bytes{0xFF, 0xFF, 0xFF, 0xB1};
    for (const int field : {frame.kind, frame.deviceId, frame.program, frame.group, frame.channel, frame.parameter, 0,
                            static_cast<int>(frame.payload.size())}) {
        bytes.push_back(field);
    }
    for (const std::uint8_t byte : frame.payload) bytes.push_back(byte);
    // The checksum is the XOR of everything after the preamble, header included. A frame is thus
    // 14 bytes plus its payload, whose length must fit in one byte.
    std::uint8_t checksum = 0;
    for (std::size_t i = 4; i < bytes.size(); ++i) checksum ^= bytes[i];
    bytes.push_back(checksum);
    bytes.push_back(0xAA);
    return bytes;
}

SimulatedUnit::SimulatedUnit(int model, int id) : model(model), id(id) {
    for (UnitProgram& program : programs) {
        program.inputs.fill(FlatInput());
        program.outputs.fill(FlatOutput());
    }
    settings[kSource] = Block(8);
    settings[kTextB] = Block(80, ' ');
    settings[kBacklight] = {0};
    settings[kTemperature] = {20};
}

void SimulatedUnit::LoadExamplePrograms() {
    const std::array<std::string, 4> ways{"Sub", "Low", "Mid", "High"};
    const std::array<int, 5> edges{32, 100, 500, 2500, 20000};
    for (int number = 0; UnitProgram & program : programs) {
        program.name = number == 0 ? "MainHall" : "Venue " + std::to_string(number);
        for (int i = 0; i < 4; ++i) {
            PutName(program.inputs[i], std::array{"Left", "Right", "Aux", "Talk"}[i]);
            PutWords(program.inputs[i], 2 * (8 + 5 * i), {570 + number});
            PutWords(program.inputs[i], 66, {1100 - 20 * i});
        }
        // Outputs go in pairs, one pair to a way. Output 5 is way 2, so it is named "Mid R", has
        // band 3 changed, and runs from 500 to 2500, each plus the program number.
        for (int i = 0; i < 8; ++i) {
            const int way = i / 2;
            Block& output = program.outputs[i];
            PutName(output, ways[way] + (i % 2 == 0 ? " L" : " R"));
            PutWords(output, 8 * (way + 1) + 2, {640 - number});
            PutWords(output, 50, {1090 - 15 * i, 48 * way + number, 1 << (i % 2)});
            PutWords(output, 56, {edges[way] + number, 0x0200, edges[way + 1] + number, 0x0200, 450 + number});
        }
        ++number;
    }
}

std::optional<Block> SimulatedUnit::Handle(const Request& request) {
    if (request.deviceId != id) return {};
    received.push_back(request);
    if (silent) return {};

    // The reply keeps the request's header, so a write that changes the id is still acknowledged
    // under the old one.
    Request reply = request;
    if (request.IsWrite()) {
        Write(request);
        reply.kind = 0x51;
        reply.payload.clear();
    } else {
        reply.kind = 0x53;
        reply.payload = Read(request);
    }
    return Wrap(reply);
}

Block& SimulatedUnit::Channel(const Request& request) {
    UnitProgram& program = programs.at(request.program);
    return request.group == kInputGroup ? program.inputs.at(request.channel) : program.outputs.at(request.channel);
}

void SimulatedUnit::Write(const Request& request) {
    if (request.group != kSystemGroup) {
        Block& block = Channel(request);
        // A channel is its single blocks laid end to end, in the order of their parameter indexes.
        int offset = 8 * request.parameter;
        for (const std::uint8_t byte : request.payload) block.at(offset++) = byte;
    } else if (request.channel == kName) {
        std::string name(request.payload.begin(), request.payload.end());
        // A name of nothing but spaces becomes empty, as npos + 1 is 0.
        programs.at(request.program).name = name.erase(name.find_last_not_of(' ') + 1);
    } else if (request.channel == kId) {
        id = request.payload.at(0);
    } else {
        settings[request.channel] = request.payload;
    }
}

Block SimulatedUnit::Read(const Request& request) {
    if (request.group != kSystemGroup) {
        // Reading a stored program as if it were the live one is how it is recalled.
        if (request.parameter == 0) programs[0] = programs.at(request.program);
        // The answer is the whole channel, whatever the parameter.
        return Channel(request);
    }
    if (request.channel == kName) {
        std::string name = programs.at(request.program).name;
        name.resize(15, ' ');
        return {name.begin(), name.end()};
    }
    if (request.channel == kId) return {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(model)};
    return request.channel == kLevels ? ReadLevels() : settings[request.channel];
}

Block SimulatedUnit::ReadLevels() {
    if (!levels.empty()) return levels;
    Block wandering;
    ++m_levelPhase;
    // Each value lies between 1 and 7. At phase 1, slots 0, 1 and 2 give 6, 1 and 6.
    for (int slot = 0; slot < 12; ++slot) wandering.push_back(1 + std::abs((m_levelPhase + 5 * slot) % 12 - 6));
    return wandering;
}

}  // namespace sonavel::test
