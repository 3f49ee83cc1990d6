#pragma once

#include "engine/serial/Serial.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace bd {

// Saves records to XML files and loads them back, with one cached serialiser per record type.
// Main thread only.
class XMLSerializator final {
public:
    XMLSerializator() = delete;

    // The XML form of one record type.
    class Serializer {
    public:
        virtual ~Serializer() = default;
        virtual std::string_view RootName() const = 0;
    };
    template <SerialRecord T> class RecordSerializer final : public Serializer {
    public:
        std::string_view RootName() const override { return T::Fields().Name(); }
        std::string Write(const T& obj) const { return Serial::ToXml(obj); }
        bool Read(std::string_view text, T& out, std::string* error) const {
            return Serial::FromXml(text, out, error);
        }
    };

    // The cached serialiser of T, made on first request.
    template <SerialRecord T> static const RecordSerializer<T>& GetSerializer() {
        auto& cache = serializers();
        auto it = cache.find(std::type_index(typeid(T)));
        if (it == cache.end())
            it = cache.emplace(std::type_index(typeid(T)), std::make_unique<RecordSerializer<T>>()).first;
        return static_cast<const RecordSerializer<T>&>(*it->second);
    }

    // Writes `obj` as XML into `file_name`, replacing the file atomically (a crash leaves the old
    // file or the new one, never a part). False on an input/output error; other errors are thrown.
    template <SerialRecord T> static bool SaveTo(const T& obj, const std::string& file_name) {
        return WriteFile(file_name, GetSerializer<T>().Write(obj));
    }

    // Reads one T from the existing file `file_name` into `obj`; any fault (missing file, bad XML,
    // another record) answers false and leaves `obj` empty.
    template <SerialRecord T> static bool LoadFrom(const std::string& file_name, std::optional<T>& obj) {
        obj.reset();
        std::optional<std::string> text = ReadFile(file_name);
        if (!text) return false;
        T value{};
        std::string error;
        if (!GetSerializer<T>().Read(*text, value, &error)) {
            ReportBadFile(file_name, error);
            return false;
        }
        obj = std::move(value);
        return true;
    }

private:
    static std::unordered_map<std::type_index, std::unique_ptr<Serializer>>& serializers();
    static bool WriteFile(const std::string& file_name, const std::string& text);
    static std::optional<std::string> ReadFile(const std::string& file_name);
    static void ReportBadFile(const std::string& file_name, const std::string& error);
};

} // namespace bd
