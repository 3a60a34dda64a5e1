// SPDX-License-Identifier: MIT
#include "Zip.h"

#include <QtEndian>
#include <array>

namespace {

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Raw deflate, as a ZIP entry holds it: zlib's stream without its header
// and checksum (qCompress puts a length of four bytes before it).
QByteArray deflated(QByteArray const& data)
{
    QByteArray z = qCompress(data, 9);
    if (z.size() < 4 + 2 + 4)
        return {};
    return z.mid(4 + 2, z.size() - 4 - 2 - 4);
}

}

Zip::Zip(QDateTime modified)
{
    // DOS time counts from 1980, in two-second steps, in local time; the
    // time given stands as it is. Its seven bits of year end with 2107: a
    // time outside is held at the nearest end, never wrapped round.
    QDate d = modified.date();
    QTime t = modified.time();
    if (!d.isValid() || d.year() < 1980)
        d = QDate(1980, 1, 1), t = QTime(0, 0);
    else if (d.year() > 2107)
        d = QDate(2107, 12, 31), t = QTime(23, 59, 58);
    if (!t.isValid())
        t = QTime(0, 0);
    m_dosDate = static_cast<quint16>(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    m_dosTime = static_cast<quint16>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

quint32 Zip::crc32(QByteArray const& data)
{
    static auto const table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data)
        c = table[(c ^ static_cast<quint8>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Zip::putHeader(Entry const& e)
{
    put16(m_out, 20); // version needed: 2.0
    put16(m_out, 0x0800); // names in UTF-8
    put16(m_out, e.method);
    put16(m_out, m_dosTime);
    put16(m_out, m_dosDate);
    put32(m_out, e.crc);
    put32(m_out, e.packedSize);
    put32(m_out, e.size);
    put16(m_out, static_cast<quint16>(e.name.size()));
    put16(m_out, 0); // no extra field
}

void Zip::add(QString const& name, QByteArray const& data, Method method)
{
    Entry e;
    e.name = name.toUtf8();
    e.crc = crc32(data);
    e.size = static_cast<quint32>(data.size());
    QByteArray packed;
    e.method = 0;
    if (method == Method::Deflate) {
        packed = deflated(data);
        // Deflating what does not shrink only costs the reader time.
        if (!packed.isEmpty() && packed.size() < data.size())
            e.method = 8;
    }
    QByteArray const& body = e.method == 8 ? packed : data;
    e.packedSize = static_cast<quint32>(body.size());
    e.offset = static_cast<quint32>(m_out.size());

    put32(m_out, 0x04034b50);
    putHeader(e);
    m_out += e.name;
    m_out += body;
    m_entries.push_back(std::move(e));
}

QByteArray Zip::finish()
{
    quint32 const directory = static_cast<quint32>(m_out.size());
    for (auto const& e : m_entries) {
        put32(m_out, 0x02014b50);
        put16(m_out, 20); // made by: 2.0, MS-DOS attributes
        putHeader(e);
        put16(m_out, 0); // comment
        put16(m_out, 0); // disk
        put16(m_out, 0); // internal attributes
        put32(m_out, 0); // external attributes
        put32(m_out, e.offset);
        m_out += e.name;
    }
    quint32 const directorySize = static_cast<quint32>(m_out.size()) - directory;
    put32(m_out, 0x06054b50);
    put16(m_out, 0);
    put16(m_out, 0);
    put16(m_out, static_cast<quint16>(m_entries.size()));
    put16(m_out, static_cast<quint16>(m_entries.size()));
    put32(m_out, directorySize);
    put32(m_out, directory);
    put16(m_out, 0);
    m_entries.clear();
    return std::exchange(m_out, QByteArray());
}
