// How a property entry reaches an instrument: a getter and a setter of the
// instrument's class, always applied to the instrument the panel shows. Entries of
// a numbered family (LED colours, switch captions, picture files) set CurrentIndex
// just before they call, and the class's accessors read it.
#pragma once

#include "project/font_record.h"

#include <cstdint>
#include <functional>
#include <string>

namespace gaugix {

class TGXElement;

using TextGetter = std::function<std::string(TGXElement&)>;
using TextSetter = std::function<void(TGXElement&, const std::string&)>;
using BoolGetter = std::function<bool(TGXElement&)>;
using BoolSetter = std::function<void(TGXElement&, bool)>;
using IntGetter = std::function<int32_t(TGXElement&)>;
using IntSetter = std::function<void(TGXElement&, int32_t)>;
using RealGetter = std::function<double(TGXElement&)>;
using RealSetter = std::function<void(TGXElement&, double)>;
using ColorGetter = std::function<uint32_t(TGXElement&)>;
using ColorSetter = std::function<void(TGXElement&, uint32_t)>;
using FontGetter = std::function<void(TGXElement&, FontRecord&)>;
using FontSetter = std::function<void(TGXElement&, const FontRecord&)>;

// Binds a member getter or setter of an instrument class T, e.g.
//   Get<TGXNumericDisp>(&TGXNumericDisp::GetUnit), Put<TGXNumericDisp>(&TGXNumericDisp::SetUnit)
template <class T, class R> auto Get(R (T::*getter)() const) {
    return [getter](TGXElement& element) { return (static_cast<T&>(element).*getter)(); };
}

template <class T, class V> auto Put(void (T::*setter)(V)) {
    return [setter](TGXElement& element, std::remove_cvref_t<V> const& value) {
        (static_cast<T&>(element).*setter)(value);
    };
}

} // namespace gaugix
