#pragma once

#include "engine/serial/XmlValue.h"

#include <pugixml.hpp>

#include <cassert>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace bd {

// One field of record T: its element name and how to read and write it.
template <class T> struct FieldDesc {
    // A public member of T (or of a base of T): {"splineName", &Road::splineName}. The name is kept by
    // reference, so it is a string literal.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldDesc(std::string_view name_, M C::*member) : name(name_) {
        read = [member](const pugi::xml_node& el, T& obj) { XmlValue<M>::Read(el, obj.*member); };
        write = [member, name_](pugi::xml_node& parent, const T& obj) {
            const M& v = obj.*member;
            if (XmlValue<M>::Absent(v)) return;
            pugi::xml_node el = parent.append_child(pugi::node_element);
            el.set_name(std::string(name_).c_str());
            XmlValue<M>::Write(el, v);
        };
    }

    std::string_view name;
    std::function<void(const pugi::xml_node&, T&)> read;
    std::function<void(pugi::xml_node&, const T&)> write;
};

// The ordered field table of record T. Built once per type, usually as a function-local static:
//   const RecordType<Road>& Road::Fields() {
//       static const RecordType<Road> type("Road", {
//           {"splineName", &Road::splineName},
//           BD_FIELD(Road, rollout_distance),
//       });
//       return type;
//   }
template <class T> class RecordType {
public:
    RecordType(std::string_view name, std::initializer_list<FieldDesc<T>> fields)
        : name_(name), fields_(fields) {
        for (size_t i = 0; i < fields_.size(); ++i) {
            [[maybe_unused]] bool unique = index_.emplace(fields_[i].name, i).second;
            assert(unique && "a record lists one field name twice");
        }
    }
    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    // The element name of the record (the root element, and the item name in arrays).
    std::string_view Name() const { return name_; }
    const std::vector<FieldDesc<T>>& Fields() const { return fields_; }
    const FieldDesc<T>* Find(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &fields_[it->second];
    }

    // Reads the children of `el` into `obj`: unknown elements are skipped, absent ones keep their value.
    void Read(const pugi::xml_node& el, T& obj) const {
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (const FieldDesc<T>* f = Find(child.name())) f->read(child, obj);
        }
    }
    // Appends one child element per field to `el`, in table order; absent values are left out.
    void Write(pugi::xml_node& el, const T& obj) const {
        for (const FieldDesc<T>& f : fields_)
            f.write(el, obj);
    }

private:
    std::string_view name_;
    std::vector<FieldDesc<T>> fields_;
    std::unordered_map<std::string_view, size_t> index_;
};

// {"member", &Class::member} with the name spelled once.
#define BD_FIELD(Class, member)                                                                              \
    { #member, &Class::member }

} // namespace bd
