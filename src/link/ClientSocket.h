// The network road to a unit. It feeds what arrives to a link, which must outlive it.
#pragma once

#include <memory>

#include "link/ComData.h"

namespace sonavel {

class CClientSocket {
public:
    explicit CClientSocket(std::unique_ptr<StreamSocket> socket) : m_socket(std::move(socket)) {}

    bool Connect(const std::string& address, CComData& link);
    void Close() { m_socket->Close(); }
    void Send(const CSendData& item);

private:
    void OnReceive(CComData& link);

    std::unique_ptr<StreamSocket> m_socket;
};

}  // namespace sonavel
