#pragma once

#include <QTcpServer>
#include <optional>

/// A web server on the loopback address that gives every request the same answer, or never answers.
class HttpServer {
public:
    explicit HttpServer(std::optional<QByteArray> body, int status = 200);

    QString address() const { return "http://127.0.0.1:" + QString::number(port()); }
    int port() const { return server.serverPort(); }

    /// What was asked for, in order: "/path?query".
    QStringList requests;

private:
    QTcpServer server;
};
