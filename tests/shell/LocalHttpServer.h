// A one-request HTTP server on 127.0.0.1 for tests: it accepts a single
// connection on a thread, keeps the request's first line and answers with a
// small HTML page. Every wait is bounded.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Listens on a free port of 127.0.0.1. False when that fails.
    bool Start();
    int Port() const { return m_nPort; }

    // The first line of the request received, or empty so far.
    std::string RequestLine();

private:
    void Serve();

    SOCKET m_hListen = INVALID_SOCKET;
    int m_nPort = 0;
    std::thread m_oThread;
    std::atomic<bool> m_bStop{false};
    std::mutex m_oLock;
    std::string m_sRequestLine;
    bool m_bWsa = false;
};
