// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// A ZIP archive made in memory, as an EPUB is packed: entries in the order
// added, each stored as it is or deflated, with one modification time for
// all, so that the same input packs to the same bytes.
class Zip {
public:
    explicit Zip(QDateTime modified);

    enum class Method { Store, Deflate };
    void add(QString const& name, QByteArray const& data, Method method = Method::Deflate);
    // The whole archive; the writer is then empty.
    QByteArray finish();

    static quint32 crc32(QByteArray const& data);

private:
    struct Entry {
        QByteArray name;
        quint32 crc;
        quint32 size;
        quint32 packedSize;
        quint16 method;
        quint32 offset;
    };
    // What an entry's local header and its directory record both say, from
    // the version needed to the empty extra field.
    void putHeader(Entry const& e);
    QByteArray m_out;
    std::vector<Entry> m_entries;
    quint16 m_dosTime { 0 };
    quint16 m_dosDate { 0 };
};
