/*
 * Answers each connection once its request is complete, noting the requested path, and relies on a
 * running Qt event loop.
 */
#include "support/HttpServer.h"

#include <QTcpSocket>

HttpServer::HttpServer(std::optional<QByteArray> body, int status)
{
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this, body, status] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client, body, status] {
            // A request may arrive in pieces; peek leaves them unread until the blank line that
            // ends the headers has come.
            if (!client->peek(client->bytesAvailable()).contains("\r\n\r\n"))
                return;
            requests << QString::fromLatin1(client->readAll()).section(' ', 1, 1);
            if (!body)
                return;
            client->write("HTTP/1.0 " + QByteArray::number(status) + " -\r\nContent-Type: text/html\r\n\r\n" + *body);
            // No length is sent, so closing marks the end of the body.
            client->disconnectFromHost();
        });
    });
}
