/*
 * Saves, restores, compares and fills the store's regions as raw bytes. A single macro lists the
 * regions and each method expands it with its own action, so all of them cover the same set. A
 * member added to the struct must be added to the list too, or it would be neither copied nor
 * compared.
 */
#include "storeimage.h"

#include <cstring>
#include <type_traits>

// A record that gained a QString, for instance, would stop the build here, since memcpy must not
// copy such a member.
static_assert(std::is_trivially_copyable<StoreImage>::value, "the image is copied as bytes");

// Each region of the image and its place in the store.
#define STORE_IMAGE_REGIONS(X)                                                                               \
    X(inputParams)                                                                                           \
    X(effParams)                                                                                             \
    X(outputParams)                                                                                          \
    X(feedBackParams)                                                                                        \
    X(dcaParams)                                                                                             \
    X(slaveInputParams)                                                                                      \
    X(slaveEffParams)                                                                                        \
    X(slaveOutputParams)                                                                                     \
    X(autoMixSlots)                                                                                          \
    X(autoMixSlotUsed)                                                                                       \
    X(slaveSendTable)                                                                                        \
    X(linkMode)                                                                                              \
    X(effFootSwitch12)                                                                                       \
    X(effFootSwitch34)                                                                                       \
    X(mp3PlayMode)                                                                                           \
    X(autoMixOn)                                                                                             \
    X(currentScene)                                                                                          \
    X(mp3ShowMode)

// memcpy uses the size of one side only, so a region whose size differs from the store's must not
// compile.
#define SAME_SIZE(region) static_assert(sizeof(StoreImage::region) == sizeof(AllData::region), #region);
STORE_IMAGE_REGIONS(SAME_SIZE)
#undef SAME_SIZE

StoreImage StoreImage::capture()
{
    StoreImage s;
    s.take();
    return s;
}

void StoreImage::take()
{
// The bare name is this image's member and the qualified one the store's.
#define COPY_IN(region) std::memcpy(&region, &AllData::region, sizeof region);
    STORE_IMAGE_REGIONS(COPY_IN)
#undef COPY_IN
}

void StoreImage::restore() const
{
// Only memory is written: no widget is redrawn and nothing is sent.
#define COPY_OUT(region) std::memcpy(&AllData::region, &region, sizeof region);
    STORE_IMAGE_REGIONS(COPY_OUT)
#undef COPY_OUT
}

void StoreImage::fill(quint8 byte)
{
// Works on the store, not on an image. The value goes into each byte, so filling with 1 makes a
// four-byte int 0x01010101, not 1, and filling with 0xFF makes it -1.
#define FILL(region) std::memset(&AllData::region, byte, sizeof AllData::region);
    STORE_IMAGE_REGIONS(FILL)
#undef FILL
}

bool StoreImage::operator==(const StoreImage &o) const
{
// Bytes are compared, so padding inside a record counts as well; take() copies it along with the
// fields.
#define SAME(region)                                                                                         \
    if (std::memcmp(&region, &o.region, sizeof region) != 0)                                                 \
        return false;
    STORE_IMAGE_REGIONS(SAME)
#undef SAME
    return true;
}
