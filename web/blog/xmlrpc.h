#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "web/blog/xmlrpcvalue.h"

namespace quorvel {

// The body of an XML-RPC call, UTF-8, every text escaped by the XML writer
// (no CDATA, so any text arrives as it was). Characters XML cannot carry
// (control codes other than tab and line breaks) are left out.
QByteArray xmlRpcCall(const QString& method, const QList<XmlRpcValue>& params);

// An XML-RPC reply as read by the XML reader: its value, or the server's
// fault, or why the body is no XML-RPC reply at all.
struct XmlRpcReply {
    XmlRpcValue value;
    bool fault = false;
    int faultCode = 0;
    QString faultString;
    QString malformed; // non-empty when the body could not be read

    bool ok() const { return !fault && malformed.isEmpty(); }
};

XmlRpcReply parseXmlRpcReply(const QByteArray& body);

} // namespace quorvel
