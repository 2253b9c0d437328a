#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace quorvel {

// The conversation with the online translation service: one POST to
// "translate_a/t" per piece, the piece followed by the end marker "$$$".
namespace webprotocol {

inline constexpr QLatin1String kEndMarker("$$$");

// URL encoding of a byte string: a blank becomes "+"; ".", "_", digits and
// Latin letters stay; every other byte becomes "%" and two upper-case
// hexadecimal digits.
QByteArray urlEncode(const QByteArray& bytes);

// The address of the request on a host ("http://host" or with a path).
QUrl endpoint(const QString& host);

// The request body for a piece (end marker already appended) and the two
// language codes.
QByteArray requestBody(const QString& piece, const QString& from, const QString& to);

// What a reply says: the translation of the piece up to the end marker, or
// why there is none.
struct Reading {
    QString text;
    QString error; // empty when the reply was read
};

// Reads a reply body: a JSON document (in UTF-8) whose sentence entries are
// arrays with the quoted translation first and the quoted source second (a
// bare JSON string, or an array of just one, is the translation itself). The translations of the
// entries are joined in order and cut at the first end marker ("$$$", or
// "$ $ $" as the service sometimes spaces it). An empty body, a body that
// is no such JSON, or a translation without the marker is an error.
Reading readReply(const QByteArray& body);

} // namespace webprotocol
} // namespace quorvel
