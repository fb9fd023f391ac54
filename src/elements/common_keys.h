// The stored keys every instrument shares, registered with the element base's
// accessors so each kind lists them in its own file order with one line each.
#pragma once

#include "gx_element.h"
#include "project/file_set_builder.h"

namespace gaugix::CommonKeys {

template <class T> void DenomAndSource(FileSetBuilder<T>& keys) {
    keys.String("denom", &TGXElement::GetDenom, &TGXElement::SetDenom);
    keys.String("source", &TGXElement::GetSource, &TGXElement::SetSource);
}

template <class T> void PositionAndSize(FileSetBuilder<T>& keys) {
    keys.IntXY("position", &TGXElement::GetLeft, &TGXElement::SetLeftChecked, &TGXElement::GetTop,
               &TGXElement::SetTopChecked);
    keys.IntXY("size", &TGXElement::GetWidth, &TGXElement::SetWidthChecked, &TGXElement::GetHeight,
               &TGXElement::SetHeightChecked);
}

template <class T> void Frame(FileSetBuilder<T>& keys) {
    keys.Color("frameColor", &TGXElement::GetFrameColor, &TGXElement::SetFrameColor);
    keys.Integer("framewidth", &TGXElement::GetFrameWidth, &TGXElement::SetFrameWidth);
}

// bckGndColor goes through the virtual accessors, so an instrument's override is used.
template <class T> void BackgroundAndFrame(FileSetBuilder<T>& keys) {
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    Frame(keys);
}

} // namespace gaugix::CommonKeys
