// Reads or writes a file's fields, little-endian and without any framing. A record describes its fields once and
// the archive moves them in whichever direction it was made for. A loading archive borrows its bytes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/Bytes.h"
#include "base/Numbers.h"

namespace sonavel {

/// The file ends early or holds a value that its field cannot have. Only loading throws it.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CArchive {
public:
    /// A storing archive.
    CArchive() = default;
    explicit CArchive(ByteView source) : m_loading(true), m_unread(source) {}

    bool IsLoading() const { return m_loading; }
    const Bytes& GetStored() const { return m_stored; }

    /// An integer, flag or code that takes a `Stored` in the file and may have any value.
    template <class Stored, class Value>
    void Field(Value& value) {
        value = static_cast<Value>(Transfer(static_cast<Stored>(value)));
    }

    template <class Stored, class Value>
    void Field(Value& value, Range valid) {
        const Stored stored = Transfer(static_cast<Stored>(value));
        Require(valid.Contains(stored));
        value = static_cast<Value>(stored);
    }

    /// A field whose value follows from its place in the file.
    template <class Stored>
    void Constant(int value) {
        Field<Stored>(value, {value, value});
    }

    /// Rounding noise beyond the ends of the range is accepted, and kept.
    void Real(double& value, double min, double max);
    void Text(std::string& text);

private:
    template <class Stored>
    Stored Transfer(Stored value) {
        return static_cast<Stored>(TransferBits(static_cast<std::uint64_t>(value), sizeof(Stored)));
    }

    std::uint64_t TransferBits(std::uint64_t bits, std::size_t size);
    std::size_t TransferLength(std::size_t length);
    ByteView Take(std::size_t size);
    void Require(bool valid) const;

    bool m_loading = false;
    ByteView m_unread;
    Bytes m_stored;
};

}  // namespace sonavel
