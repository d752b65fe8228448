#include "link/ClientSocket.h"

namespace sonavel {
namespace {

constexpr int kUnitPort = 1200;

}  // namespace

bool CClientSocket::Connect(const std::string& address, CComData& link) {
    // Half a frame from the last connection would swallow the first reply of this one.
    link.ResetParser();
    return m_socket->Connect(address, kUnitPort, [this, &link] { OnReceive(link); });
}

void CClientSocket::Send(const CSendData& item) {
    m_socket->Write(FramePreamble);
    m_socket->Write(item.GetBytes());
}

void CClientSocket::OnReceive(CComData& link) {
    std::array<std::uint8_t, kLinkBufferSize> chunk{};
    const std::size_t count = m_socket->Read(chunk);
    link.ReceiveBytes(std::span(chunk).first(count));
}

}  // namespace sonavel
