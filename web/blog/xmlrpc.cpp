/*
 * Writes XML-RPC call bodies and reads replies with Qt's streaming XML classes. writeValue
 * recurses through arrays and structs, turning an XmlRpcValue into nested value elements. On
 * reading, readValue, readStruct and readArray call one another, and each returns with the reader
 * past what it read, so the caller's loop continues with the next sibling. parseXmlRpcReply walks
 * methodResponse, keeps the first param value or the fault, and reports a reader error or an empty
 * reply as malformed.
 */
#include "web/blog/xmlrpc.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace quorvel {

namespace {

// XML 1.0 has no place for most control characters, escaped or not.
QString xmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            if (c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
    return out;
}

void writeValue(QXmlStreamWriter& xml, const XmlRpcValue& value) {
    xml.writeStartElement(QStringLiteral("value"));
    switch (value.kind) {
    case XmlRpcValue::Kind::String:
        xml.writeTextElement(QStringLiteral("string"), xmlSafe(value.text));
        break;
    case XmlRpcValue::Kind::Int:
        // number is what gets written for an int, not text; integer() keeps the two in step.
        xml.writeTextElement(QStringLiteral("int"), QString::number(value.number));
        break;
    case XmlRpcValue::Kind::Bool:
        xml.writeTextElement(QStringLiteral("boolean"),
                             value.number ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case XmlRpcValue::Kind::Array:
        xml.writeStartElement(QStringLiteral("array"));
        xml.writeStartElement(QStringLiteral("data"));
        for (const XmlRpcValue& item : value.items)
            writeValue(xml, item);
        xml.writeEndElement();
        xml.writeEndElement();
        break;
    case XmlRpcValue::Kind::Struct:
        xml.writeStartElement(QStringLiteral("struct"));
        for (const auto& [name, member] : value.members) {
            xml.writeStartElement(QStringLiteral("member"));
            xml.writeTextElement(QStringLiteral("name"), xmlSafe(name));
            writeValue(xml, member);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        break;
    }
    xml.writeEndElement();
}

// Reads the <value> element the reader stands on, through its end tag.
XmlRpcValue readValue(QXmlStreamReader& xml);

XmlRpcValue readStruct(QXmlStreamReader& xml) {
    XmlRpcValue out = XmlRpcValue::structure();
    // Returns false at </struct>, so the next end element readValue meets is </value>.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"member") {
            // raiseError makes hasError true, so the body is reported as malformed, and every
            // enclosing readNextStartElement loop then ends.
            xml.raiseError(QStringLiteral("<member> expected"));
            break;
        }
        QString name;
        XmlRpcValue value;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                name = xml.readElementText();
            else if (xml.name() == u"value")
                value = readValue(xml);
            else
                xml.skipCurrentElement();
        }
        // A member without a name gets an empty name, and one without a value gets an empty
        // string; both are still added.
        out.add(name, value);
    }
    return out;
}

XmlRpcValue readArray(QXmlStreamReader& xml) {
    QList<XmlRpcValue> items;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"data") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"value")
                items.append(readValue(xml));
            else
                xml.skipCurrentElement();
        }
    }
    return XmlRpcValue::array(items);
}

XmlRpcValue readValue(QXmlStreamReader& xml) {
    XmlRpcValue value;
    // Characters count only until a type element appears, so whitespace around <string> is
    // ignored, while a bare "<value> abc </value>" stays " abc " untrimmed.
    QString bare; // a value without a type element is a string
    bool typed = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && !typed) {
            bare += xml.text();
        } else if (xml.isStartElement()) {
            typed = true;
            const auto type = xml.name();
            if (type == u"struct") {
                value = readStruct(xml);
            } else if (type == u"array") {
                value = readArray(xml);
            } else if (type == u"int" || type == u"i4" || type == u"i8") {
                const QString text = xml.readElementText().trimmed();
                value = XmlRpcValue::integer(text.toInt());
                value.text = text;
            } else if (type == u"boolean") {
                // Only exactly "1" is true; "true" gives false.
                value = XmlRpcValue::boolean(xml.readElementText().trimmed() == u"1");
            } else {
                // string, double, dateTime.iso8601, base64 and any unknown type all arrive here as
                // text.
                value = XmlRpcValue::string(xml.readElementText());
            }
        } else if (xml.isEndElement()) {
            // Nested readers consume their own end tags, so the first end element reached here is
            // </value>.
            break; // </value>
        }
    }
    if (!typed)
        value = XmlRpcValue::string(bare);
    return value;
}

} // namespace

QByteArray xmlRpcCall(const QString& method, const QList<XmlRpcValue>& params) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("methodCall"));
    xml.writeTextElement(QStringLiteral("methodName"), method);
    xml.writeStartElement(QStringLiteral("params"));
    for (const XmlRpcValue& param : params) {
        xml.writeStartElement(QStringLiteral("param"));
        writeValue(xml, param);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

XmlRpcReply parseXmlRpcReply(const QByteArray& body) {
    XmlRpcReply reply;
    QXmlStreamReader xml(body);
    bool found = false;
    if (xml.readNextStartElement() && xml.name() == u"methodResponse") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"fault") {
                while (xml.readNextStartElement()) {
                    if (xml.name() != u"value") {
                        xml.skipCurrentElement();
                        continue;
                    }
                    const XmlRpcValue fault = readValue(xml);
                    // found is set only when a fault value is present, so an empty <fault/> still
                    // ends as malformed.
                    reply.fault = found = true;
                    if (const XmlRpcValue* code = fault.member(QStringLiteral("faultCode")))
                        reply.faultCode = code->text.toInt();
                    if (const XmlRpcValue* text = fault.member(QStringLiteral("faultString")))
                        reply.faultString = text->text;
                }
            } else if (xml.name() == u"params") {
                while (xml.readNextStartElement()) {
                    if (xml.name() != u"param") {
                        xml.skipCurrentElement();
                        continue;
                    }
                    while (xml.readNextStartElement()) {
                        // Only the first value of the first param is kept; later values are
                        // skipped.
                        if (xml.name() == u"value" && !found) {
                            reply.value = readValue(xml);
                            found = true;
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // A reader error is recorded even after a value or fault was found, for example when the body
    // is cut off after its first param.
    if (xml.hasError())
        reply.malformed = xml.errorString();
    else if (!found)
        reply.malformed = QStringLiteral("нет ни значения, ни ошибки");
    return reply;
}

} // namespace quorvel
