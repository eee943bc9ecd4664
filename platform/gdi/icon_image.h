// Icon pictures: an icon resource's device-independent bitmap read into
// colours and a transparency mask, and the pictures of the icon handles.
#pragma once

#include <memory>

#include "display_list.h"

namespace win16::gdi {

// The picture of an RT_ICON resource (a BITMAPINFOHEADER, its colour table,
// the colour rows and the AND mask, both bottom-up); null when it is no
// 1, 4 or 8-bit picture that fits the data.
std::shared_ptr<const IconBits> DecodeIconImage(const BYTE* data, DWORD size);

// What DrawIcon shows for an icon handle; null for one without a picture.
void SetIconPicture(HICON icon, std::shared_ptr<const IconBits> bits);
std::shared_ptr<const IconBits> IconPicture(HICON icon);

}  // namespace win16::gdi
