// Saved state of the graph control: the stream form byte for byte, loading it back, the
// property bag and what a damaged stream does.
#include "graph_control/tests/graph_test_support.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace qcom;
using quillet::testing::ControlHolder;

namespace {

// Builds the expected stream: version, extent, then typed values.
class StreamBuilder {
public:
    // Each typed value is a little-endian 16-bit tag for its kind (colour, Long, Boolean or
    // double) followed by the value. u32 writes a bare 32-bit value with no tag, as the version
    // and the extent are stored. Booleans take 16 bits, with -1 for true.
    StreamBuilder& u32(uint32_t v) { append(v); return *this; }
    StreamBuilder& colour(uint32_t v) { append<uint16_t>(19); append(v); return *this; }
    StreamBuilder& long32(int32_t v) { append<uint16_t>(3); append(v); return *this; }
    StreamBuilder& boolean(bool v) { append<uint16_t>(11); append<int16_t>(v ? -1 : 0); return *this; }
    StreamBuilder& real(double v) { append<uint16_t>(5); append(v); return *this; }
    QByteArray bytes() const { return bytes_; }

private:
    template <class T>
    void append(T v)
    {
        char buf[sizeof(T)];
        // qToLittleEndian lays the bytes out in little-endian order whatever the host's byte
        // order, so the expected bytes are the same on every machine.
        qToLittleEndian(v, buf);
        bytes_.append(buf, sizeof(T));
    }
    QByteArray bytes_;
};

// The defaults as the main program's forms store them: extent 500 x 300 pixels.
QByteArray defaultStream(uint32_t cx, uint32_t cy, int32_t graphType)
{
    // The version 768 is stored as the bytes 00 03; cx and cy follow, then 40 tagged properties,
    // GraphType being the seventh. The size is 12 bytes of header, 14 colours and 4 Longs at 6
    // bytes each, 11 Booleans at 4 and 11 doubles at 10: 12 + 108 + 44 + 110 = 274.
    StreamBuilder b;
    b.u32(768).u32(cx).u32(cy)
        .colour(0).long32(13).long32(0).long32(1).boolean(true).colour(12566463).long32(graphType)
        .colour(16777088).colour(16761087).real(0).real(0)
        .colour(16711935).colour(16776960).colour(49152).colour(16711680).colour(255)
        .boolean(false).boolean(false).boolean(false).boolean(true).boolean(true)
        .real(0).real(100).real(45).real(10).real(90)
        .colour(49344).colour(49152).colour(33023).colour(16744703)
        .boolean(true).boolean(true).boolean(true).boolean(true).boolean(false)
        .real(1).real(0).real(100).real(50).colour(16777215);
    return b.bytes();
}

} // namespace

TEST(GraphPersistence, DefaultStateSavesAsTheStoredFormByteForByte)
{
    ControlHolder c;
    MemoryStream stream;
    ASSERT_EQ(c->Save(&stream, true), S_OK);
    EXPECT_EQ(stream.bytes().size(), 274);
    // Comparing hex strings makes a failure print the differing bytes readably. 13229 x 7937 is
    // the extent a new control saves.
    EXPECT_EQ(stream.bytes().toHex().toStdString(), defaultStream(13229, 7937, 0).toHex().toStdString());
    uint64_t size = 0;
    // GetSizeMax reports the exact size of the default stream, 274 bytes.
    ASSERT_EQ(c->GetSizeMax(&size), S_OK);
    EXPECT_EQ(size, 274u);
}

TEST(GraphPersistence, LoadingAStoredFormSetsExtentAndProperties)
{
    ControlHolder c;
    // The judgement strip: 500 x 100 pixels, on/off chart.
    MemoryStream stream(defaultStream(13229, 2646, 1));
    ASSERT_EQ(c->Load(&stream), S_OK);
    uint32_t cx = 0, cy = 0;
    c->GetExtent(&cx, &cy);
    EXPECT_EQ(cx, 13229u);
    EXPECT_EQ(cy, 2646u);
    EXPECT_EQ(c->state().graphType, 1);
    EXPECT_EQ(himetricToPixels(cx), 500);
    EXPECT_EQ(himetricToPixels(cy), 100);

    MemoryStream again;
    // Saving with false leaves the dirty flag alone. The bytes must still equal what was loaded,
    // so loading and saving again changes nothing.
    ASSERT_EQ(c->Save(&again, false), S_OK);
    EXPECT_EQ(again.bytes(), defaultStream(13229, 2646, 1));
}

TEST(GraphPersistence, ChangedValuesSurviveASaveAndLoad)
{
    ControlHolder a;
    a->put_BackColor(0x80000005);
    a->put_DrawWidth(2);
    a->put_H_line(1234.5);
    a->put_H_Color(0x00102030);
    a->put_OnOff_PASS(VARIANT_FALSE);
    a->put_Enabled(VARIANT_FALSE);
    a->SetExtent(1000, 2000);
    MemoryStream stream;
    ASSERT_EQ(a->Save(&stream, true), S_OK);
    // Save with true clears the dirty flag that the puts above set.
    EXPECT_EQ(a->IsDirty(), S_FALSE);

    ControlHolder b;
    // The stream is rewound because the save left its position at the end.
    stream.rewind();
    ASSERT_EQ(b->Load(&stream), S_OK);
    MemoryStream copy;
    ASSERT_EQ(b->Save(&copy, true), S_OK);
    // b saves the same bytes as a, so the stream keeps BackColor as passed (0x80000005), while the
    // state holds its RGB form, white.
    EXPECT_EQ(copy.bytes(), stream.bytes());
    EXPECT_EQ(b->state().backColor.rgb, 0x00FFFFFFu);
}

TEST(GraphPersistence, DamagedStreamsFailWithoutTouchingWhatWasNotRead)
{
    // This stream stores GraphType 1 rather than the default 0, so a GraphType that had been read
    // would show in the check below.
    const QByteArray good = defaultStream(13229, 7937, 1);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray newer = good;
    // The version is stored little-endian, so byte 1 is its high byte: 0x0300 becomes 0x0400.
    newer[1] = 0x04;   // version 0x0400
    QByteArray badType = good;
    // Byte 12 is the first byte of the first property's tag, right after the version and the
    // extent.
    badType[12] = 0x7F;   // the variant type of BackColor
    // 12 + 5 * 6 + 4 is where GraphType's tag starts, after five 6-byte values and one 4-byte
    // Boolean. Two more bytes take the tag and two more half of its value, so the load stops
    // inside GraphType.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut inside the extent", good.left(10)},
        {"cut inside GraphType", good.left(12 + 5 * 6 + 4 + 2 + 2)},
        {"newer version", newer},
        {"unknown variant type", badType},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ControlHolder c;
        MemoryStream stream(k.bytes);
        // Failure codes are negative HRESULTs. Any failure passes; the exact code is not checked.
        EXPECT_LT(c->Load(&stream), 0);
        // GraphType (the seventh property) was never completely read.
        EXPECT_EQ(c->state().graphType, 0);
    }
}

TEST(GraphPersistence, PropertyBagHoldsTheExtentAndTheSavedNames)
{
    ControlHolder c;
    c->put_TimColor(0x00ABCDEF);
    MemoryPropertyBag bag;
    ASSERT_EQ(c->Save(&bag, true, true), S_OK);
    const QStringList names = bag.names();
    // The 42 names are _cx and _cy followed by the 40 properties of the stream form.
    ASSERT_EQ(names.size(), 42);
    EXPECT_EQ(names.at(0), "_cx");
    EXPECT_EQ(names.at(1), "_cy");
    EXPECT_EQ(names.at(2), "BackColor");
    // TimColor is saved under the name TimeColor, and the get after loading the bag shows that it
    // loads back.
    EXPECT_TRUE(names.contains("TimeColor"));
    EXPECT_FALSE(names.contains("TimColor"));
    EXPECT_EQ(names.last(), "LineColor");

    ControlHolder d;
    ASSERT_EQ(d->Load(&bag), S_OK);
    OleColor tim = 0;
    d->get_TimColor(&tim);
    EXPECT_EQ(tim, 0x00ABCDEFu);

    // A bag without some names leaves those properties alone.
    MemoryPropertyBag partial;
    // H_line is given as a string and loads as the number 12.5, while the absent L_line keeps its
    // default 10.
    partial.Write("H_line", Variant::fromString("12.5"));
    ControlHolder e;
    ASSERT_EQ(e->Load(&partial), S_OK);
    double h = 0, l = 0;
    e->get_H_line(&h);
    e->get_L_line(&l);
    EXPECT_EQ(h, 12.5);
    EXPECT_EQ(l, 10.0);
}
