// The read of whole programs that is under way, and which of the blocks asked for have not come. The queue cannot tell:
// a unit that does not name what it answers may answer the head with a repeated answer to the request before.
#pragma once

#include <set>
#include <tuple>

#include "wire/Frame.h"

namespace sonavel {

enum class ReadKind { None, Live, Bank };

class PendingRead {
public:
    explicit PendingRead(ReadKind kind = ReadKind::None) : m_kind(kind) {}

    ReadKind GetKind() const { return m_kind; }

    /// From its request on, a block is missing until it arrives.
    void Expect(const FrameHeader& request) { m_missing.insert(BlockOf(request)); }
    void Arrived(const FrameHeader& reply) { m_missing.erase(BlockOf(reply)); }
    bool IsComplete() const { return m_missing.empty(); }

    void NoteLastRequest() { m_allAsked = true; }
    /// Until then, a last block can only be a repeat from the read before.
    bool MayEnd(ReadKind kind) const { return m_kind == kind && m_allAsked; }

    /// A unit answers in order. So once a few frames behind the last request have been answered, no block will come.
    void NoteFrameBehind() { ++m_framesBehind; }
    bool IsOverdue() const { return m_framesBehind > kMostFramesBehind; }

private:
    using Block = std::tuple<int, FrameGroup, int>;

    static constexpr int kMostFramesBehind = 5;

    /// Whichever program a recall names, what comes back is the live one.
    static Block BlockOf(const FrameHeader& header) {
        return {header.parameter == kStoredChannel ? header.program : kLiveProgram, header.group, header.channel};
    }

    ReadKind m_kind;
    std::set<Block> m_missing;
    bool m_allAsked = false;
    int m_framesBehind = 0;
};

}  // namespace sonavel
