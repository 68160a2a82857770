// The one-request HTTP server for tests.
#include "LocalHttpServer.h"

#include <ws2tcpip.h>

// Order matters: the stop flag lets Serve() leave its accept loop, and the join ensures the thread
// is done with the listening socket before it is closed and Winsock released. A Start() that
// failed midway is undone here too.
LocalHttpServer::~LocalHttpServer() {
    m_bStop = true;
    if (m_oThread.joinable()) m_oThread.join();
    if (m_hListen != INVALID_SOCKET) closesocket(m_hListen);
    if (m_bWsa) WSACleanup();
}

bool LocalHttpServer::Start() {
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return false;
    m_bWsa = true;
    m_hListen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_hListen == INVALID_SOCKET) return false;
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free port; getsockname() below reads back which one.
    addr.sin_port = 0;
    if (bind(m_hListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return false;
    int len = sizeof(addr);
    if (getsockname(m_hListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
    m_nPort = ntohs(addr.sin_port);
    if (listen(m_hListen, 4) != 0) return false;
    // Started last, so the thread sees a listening socket and m_nPort no longer changes.
    m_oThread = std::thread([this] { Serve(); });
    return true;
}

std::string LocalHttpServer::RequestLine() {
    std::lock_guard<std::mutex> lock(m_oLock);
    return m_sRequestLine;
}

void LocalHttpServer::Serve() {
    // Waits for one connection in slices of 100 ms, at most 20 s.
    for (int i = 0; i < 200 && !m_bStop; ++i) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(m_hListen, &set);
        timeval tv = {0, 100000};
        // select() modifies the set, so it is rebuilt on each pass; a timeout returns 0 and leads
        // to another look at m_bStop.
        if (select(0, &set, nullptr, nullptr, &tv) != 1) continue;
        SOCKET hConn = accept(m_hListen, nullptr, nullptr);
        if (hConn == INVALID_SOCKET) return;
        std::string sRequest;
        char buf[4096];
        // Searches all the text so far, since the blank line ending the headers may be split
        // across two recv() calls. Gives up after 50 passes, about 5 s of silence.
        for (int j = 0; j < 50 && sRequest.find("\r\n\r\n") == std::string::npos; ++j) {
            fd_set rs;
            FD_ZERO(&rs);
            FD_SET(hConn, &rs);
            timeval rtv = {0, 100000};
            if (select(0, &rs, nullptr, nullptr, &rtv) != 1) continue;
            int n = recv(hConn, buf, sizeof(buf), 0);
            if (n <= 0) break;
            sRequest.append(buf, static_cast<size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(m_oLock);
            // Without a line break find() gives npos and substr() keeps everything received,
            // possibly nothing.
            m_sRequestLine = sRequest.substr(0, sRequest.find("\r\n"));
        }
        const char kReply[] =
            "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 57\r\n"
            "Connection: close\r\n\r\n<html><head><title>CRM</title></head><body></body></html>";
        // The -1 leaves out the literal's terminating null, so the body is exactly the 57 bytes
        // announced.
        send(hConn, kReply, static_cast<int>(sizeof(kReply) - 1), 0);
        shutdown(hConn, SD_SEND);
        closesocket(hConn);
        return;
    }
}
