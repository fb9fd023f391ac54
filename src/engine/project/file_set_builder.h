// Typed registration of a kind's entries, so a kind binds its own getters and
// setters without casts:
//
//   FileSetBuilder<TNumericDisplay> b(loader.AddSet("GXNUMERICDISP", makeNumericDisplay));
//   b.String("denom", &TGXElement::GetDenom, &TGXElement::SetDenom);
//   b.IntXY("position", &TGXElement::GetLeft, &TGXElement::SetLeftChecked,
//           &TGXElement::GetTop, &TGXElement::SetTopChecked);
//   for (int i = 1; i <= 10; ++i)
//       b.Color("ledColor" + std::to_string(i), &TLed::GetLedColor, &TLed::SetLedColor, i);
//
// Accessors are anything std::invoke can call: member pointers or lambdas. Getters get
// `const T&`, setters `T&` and the value. Colour and text accessors may also take the
// index (getter `(const T&, int)`, setter `(T&, int, value)`); otherwise they read
// CurrentIndex, which the entry sets just before each call. A font getter may fill a
// FontRecord& or return one. An object that is not a T is left alone.
#pragma once

#include "fl_font_entry.h"
#include "fl_number_entries.h"
#include "fl_set.h"
#include "fl_text_entries.h"

#include <functional>
#include <type_traits>

namespace gaugix {

template <class T> class FileSetBuilder {
    static_assert(std::is_base_of_v<FileObject, T>, "a stored kind derives from FileObject");

public:
    explicit FileSetBuilder(TFLSet& set) : m_set(set) {}

    TFLSet& Set() const { return m_set; }

    template <class G, class S> TFLEInteger& Integer(std::string key, G get, S set) {
        auto& entry = m_set.Add<TFLEInteger>(std::move(key));
        entry.Get = getter<int32_t>(get);
        entry.Set = setter<int32_t>(set);
        return entry;
    }

    template <class G, class S> TFLEReal& Real(std::string key, G get, S set) {
        auto& entry = m_set.Add<TFLEReal>(std::move(key));
        entry.Get = getter<double>(get);
        entry.Set = setter<double>(set);
        return entry;
    }

    template <class G, class S> TFLEBool& Bool(std::string key, G get, S set) {
        auto& entry = m_set.Add<TFLEBool>(std::move(key));
        entry.Get = getter<bool>(get);
        entry.Set = setter<bool>(set);
        return entry;
    }

    template <class G, class S> TFLEColor& Color(std::string key, G get, S set, int index = 0) {
        auto& entry = m_set.Add<TFLEColor>(std::move(key));
        entry.Index = index;
        entry.Get = indexedGetter<uint32_t>(get);
        entry.Set = indexedSetter<uint32_t>(set);
        return entry;
    }

    template <class G, class S> TFLEString& String(std::string key, G get, S set, int index = 0) {
        auto& entry = m_set.Add<TFLEString>(std::move(key));
        entry.Index = index;
        entry.Get = indexedGetter<std::string>(get);
        entry.Set = indexedSetter<std::string>(set);
        return entry;
    }

    template <class GX, class SX, class GY, class SY>
    TFLEIntXY& IntXY(std::string key, GX getX, SX setX, GY getY, SY setY) {
        auto& entry = m_set.Add<TFLEIntXY>(std::move(key));
        entry.GetX = getter<int32_t>(getX);
        entry.SetX = setter<int32_t>(setX);
        entry.GetY = getter<int32_t>(getY);
        entry.SetY = setter<int32_t>(setY);
        return entry;
    }

    template <class G, class S> TFLEFont& Font(std::string key, G get, S set) {
        auto& entry = m_set.Add<TFLEFont>(std::move(key));
        entry.Get = [get](const FileObject& object, FontRecord& font) {
            if (const T* typed = dynamic_cast<const T*>(&object)) {
                if constexpr (std::is_invocable_v<G, const T&, FontRecord&>)
                    std::invoke(get, *typed, font);
                else
                    font = std::invoke(get, *typed);
            }
        };
        entry.Set = setter<const FontRecord&>(set);
        return entry;
    }

    template <class G, class S>
    TFLEEnum& Enum(std::string key, std::vector<std::string> items, G get, S set) {
        auto& entry = m_set.Add<TFLEEnum>(std::move(key));
        entry.Items = std::move(items);
        entry.Get = getter<int>(get);
        entry.Set = setter<int>(set);
        return entry;
    }

private:
    template <class V, class G> static std::function<V(const FileObject&)> getter(G get) {
        return [get](const FileObject& object) -> V {
            const T* typed = dynamic_cast<const T*>(&object);
            return typed ? static_cast<V>(std::invoke(get, *typed)) : V{};
        };
    }

    template <class V, class S> static std::function<void(FileObject&, V)> setter(S set) {
        return [set](FileObject& object, V value) {
            if (T* typed = dynamic_cast<T*>(&object))
                std::invoke(set, *typed, value);
        };
    }

    template <class V, class G>
    static std::function<V(const FileObject&, int)> indexedGetter(G get) {
        return [get](const FileObject& object, int index) -> V {
            const T* typed = dynamic_cast<const T*>(&object);
            if (!typed)
                return V{};
            if constexpr (std::is_invocable_v<G, const T&, int>)
                return static_cast<V>(std::invoke(get, *typed, index));
            else
                return static_cast<V>(std::invoke(get, *typed));
        };
    }

    template <class V, class S>
    static std::function<void(FileObject&, int, const V&)> indexedSetter(S set) {
        return [set](FileObject& object, int index, const V& value) {
            T* typed = dynamic_cast<T*>(&object);
            if (!typed)
                return;
            if constexpr (std::is_invocable_v<S, T&, int, const V&>)
                std::invoke(set, *typed, index, value);
            else
                std::invoke(set, *typed, value);
        };
    }

    TFLSet& m_set;
};

} // namespace gaugix
