#pragma once
// Bounds-checked byte cursors for bulk data and files. One byte is the low
// 8 bits of a field, read back as 0..255; 16-bit values are big-endian.
#include <QByteArray>
#include <QtGlobal>

class ByteWriter
{
public:
    explicit ByteWriter(QByteArray &out) : m_out(out) {}
    void u8(int v) { m_out.append(char(quint8(v & 0xFF))); }
    void u16(int v)
    {
        m_out.append(char(quint8((v >> 8) & 0xFF)));
        m_out.append(char(quint8(v & 0xFF)));
    }
    int size() const { return m_out.size(); }

private:
    QByteArray &m_out;
};

// Reads never pass the end: once a read would, the cursor is marked short,
// that read and every later one leave their target untouched and return false.
class ByteReader
{
public:
    ByteReader(const QByteArray &in, int start = 0) : m_data(in), m_pos(start) {}
    ByteReader(const char *data, int size) : m_data(QByteArray::fromRawData(data, size)), m_pos(0) {}

    bool u8(int &field)
    {
        if (!need(1))
            return false;
        field = quint8(m_data[m_pos++]);
        return true;
    }
    bool u8(quint8 &field)
    {
        if (!need(1))
            return false;
        field = quint8(m_data[m_pos++]);
        return true;
    }
    bool u16(int &field)
    {
        if (!need(2))
            return false;
        field = (quint8(m_data[m_pos]) << 8) | quint8(m_data[m_pos + 1]);
        m_pos += 2;
        return true;
    }
    // Next byte without a target (-1 when none is left).
    int next()
    {
        if (!need(1))
            return -1;
        return quint8(m_data[m_pos++]);
    }
    bool skip(int n)
    {
        if (n < 0 || !need(n))
            return false;
        m_pos += n;
        return true;
    }
    int pos() const { return m_pos; }
    int remaining() const { return m_data.size() - m_pos; }
    bool ok() const { return !m_short; }
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    bool need(int n)
    {
        if (m_short || m_pos + n > m_data.size()) {
            m_short = true;
            return false;
        }
        return true;
    }
    QByteArray m_data;
    int m_pos;
    bool m_short = false;
};
