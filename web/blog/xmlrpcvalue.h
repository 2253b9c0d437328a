#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quorvel {

// A value of an XML-RPC call or reply: a string, an integer, a boolean, an
// array or a struct (members in their order). Other scalar types of a reply
// (double, dateTime.iso8601, base64) are kept as strings.
struct XmlRpcValue {
    enum class Kind { String, Int, Bool, Array, Struct };
    Kind kind = Kind::String;
    QString text;
    int number = 0;
    QList<XmlRpcValue> items;
    QList<QPair<QString, XmlRpcValue>> members;

    static XmlRpcValue string(const QString& s) {
        XmlRpcValue v;
        v.text = s;
        return v;
    }
    static XmlRpcValue integer(int n) {
        XmlRpcValue v;
        v.kind = Kind::Int;
        v.number = n;
        v.text = QString::number(n);
        return v;
    }
    static XmlRpcValue boolean(bool b) {
        XmlRpcValue v;
        v.kind = Kind::Bool;
        v.number = b ? 1 : 0;
        v.text = b ? QStringLiteral("1") : QStringLiteral("0");
        return v;
    }
    static XmlRpcValue array(const QList<XmlRpcValue>& items) {
        XmlRpcValue v;
        v.kind = Kind::Array;
        v.items = items;
        return v;
    }
    static XmlRpcValue structure() {
        XmlRpcValue v;
        v.kind = Kind::Struct;
        return v;
    }
    XmlRpcValue& add(const QString& name, const XmlRpcValue& value) {
        members.append({name, value});
        return *this;
    }
    // The member of a struct, or nullptr.
    const XmlRpcValue* member(const QString& name) const {
        for (const auto& m : members)
            if (m.first == name)
                return &m.second;
        return nullptr;
    }
};

} // namespace quorvel
