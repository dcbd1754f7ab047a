#pragma once

#include "engine/io/nrbf/Forms.h"

#include <typeinfo>

/// Object streams in the published MS-NRBF format. Safe on any thread.
///
/// A record has a default constructor, names its class, and lists its members once for both directions:
///
///     static constexpr std::string_view ClassName = "Zone";
///     void Describe(nrbf::Members& member)
///     {
///         member("_position", _position);
///         member("_radius", _radius);
///     }
///
/// A member is one of these:
///
///     bool, a number, an enum, DateTime, TimeSpan     a primitive
///     std::string                                     a string; null reads as empty
///     a record, std::shared_ptr of a record           a class; a pointer may be null, and what it shares stays shared
///     Bytes, std::array<T, N>                         an array; N must match
///     std::vector<T>                                  a generic list; an array is read too
///     OrderedMap, std::map, std::unordered_map        a generic dictionary
///     std::set, std::unordered_set                    a generic hash set
///     std::pair                                       a value tuple
///     std::optional<T>                                T or null
///
/// A member that the stream lacks keeps its value, and a null collection reads as empty. A stream that names a class
/// which the requested type cannot hold is refused. A record's header needs only `namespace nrbf { class Members; }`.
namespace pelmora::nrbf
{

/// What a record's `Describe` calls for each of its stored members.
class Members
{
public:
    Members(Reader& reader, const GraphObject& instance) : _reader(&reader), _instance(&instance) {}
    Members(Writer& writer, std::vector<Writer::Field>& fields) : _writer(&writer), _fields(&fields) {}

    bool IsReading() const { return _reader != nullptr; }

    /// `name` must outlive the call of `Describe`, as a literal does.
    template <class T>
    void operator()(std::string_view name, T& value)
    {
        if (IsReading())
            ReadField(*_reader, *_instance, name, value);
        else
            _fields->push_back(MakeField(*_writer, name, value));
    }

private:
    Reader* _reader = nullptr;
    const GraphObject* _instance = nullptr;
    Writer* _writer = nullptr;
    std::vector<Writer::Field>* _fields = nullptr;
};

template <Record T>
struct Form<T>
{
    static Type Declare() { return {BinaryType::Class, std::string(T::ClassName)}; }

    static Value Write(Writer& writer, const T& record)
    {
        const Nesting nesting = writer.Nest();
        std::vector<Writer::Field> fields;
        Members members(writer, fields);
        // `Describe` serves both directions, so it cannot be const; writing changes nothing.
        const_cast<T&>(record).Describe(members);
        return writer.Instance(TypeOf<T>(), fields);
    }

    static void Read(Reader& reader, Value value, T& target)
    {
        const Nesting nesting = reader.Nest();
        Members members(reader, reader.Instance(value, TypeOf<T>()));
        target.Describe(members);
    }
};

template <class T>
struct Form<std::shared_ptr<T>>
{
    using Pointer = std::shared_ptr<T>;

    struct Alternative
    {
        const std::type_info* cppType;
        const Type* type;
        Value (*write)(Writer&, const Pointer&);
        Pointer (*read)(Reader&, Value);
    };

    /// The subclasses that the pointer may hold. Filled before `main`.
    static std::vector<Alternative>& Alternatives()
    {
        static auto& alternatives = *new std::vector<Alternative>;
        return alternatives;
    }

    static Type Declare() { return Form<std::optional<T>>::Declare(); }

    static Value Write(Writer& writer, const Pointer& pointer)
    {
        if (!pointer)
            return {};
        const T& object = *pointer;
        for (const Alternative& alternative : Alternatives())
        {
            if (*alternative.cppType == typeid(object))
                return alternative.write(writer, pointer);
        }
        if (typeid(object) != typeid(T))
            throw Error("a subclass of " + TypeOf<T>().name + " has no nrbf::Subclass");
        return WriteAs<T>(writer, pointer);
    }

    static void Read(Reader& reader, Value value, Pointer& target)
    {
        for (const Alternative& alternative : Alternatives())
        {
            if (reader.IsInstance(value, *alternative.type))
            {
                target = alternative.read(reader, value);
                return;
            }
        }
        target = value.IsNull() ? nullptr : ReadAs<T>(reader, value);
    }

    template <class Concrete>
    static Value WriteAs(Writer& writer, const Pointer& pointer)
    {
        const auto object = std::static_pointer_cast<Concrete>(pointer);
        if (const Value* written = writer.Written(object.get(), TypeOf<Concrete>()))
            return *written;
        const Value written = Form<Concrete>::Write(writer, *object);
        writer.KeepWritten(object, TypeOf<Concrete>(), written);
        return written;
    }

    template <class Concrete>
    static Pointer ReadAs(Reader& reader, Value value)
    {
        if constexpr (std::is_abstract_v<Concrete>)
            throw Error("expected a subclass of " + TypeOf<T>().name);
        else
        {
            // Shared only once it is complete, so that a circle runs into the depth limit instead of leaking.
            std::shared_ptr<void>& shared = reader.Shared(value, TypeOf<Concrete>());
            if (!shared || value.kind != Value::Kind::Object)
            {
                const auto object = std::make_shared<Concrete>();
                Form<Concrete>::Read(reader, value, *object);
                shared = object;
            }
            return std::static_pointer_cast<Concrete>(shared);
        }
    }
};

/// Lets a `std::shared_ptr<Base>` hold a `Derived`, which has its own `ClassName` and `Describe`. `Base` needs a
/// virtual destructor. Define one in the source file of `Derived`:
///
///     const nrbf::Subclass<LevelInfo, BookImageInfo> storedAsLevelInfo;
template <class Base, class Derived>
struct Subclass
{
    Subclass()
    {
        using BaseForm = Form<std::shared_ptr<Base>>;
        BaseForm::Alternatives().push_back({&typeid(Derived), &TypeOf<Derived>(), BaseForm::template WriteAs<Derived>,
                                            BaseForm::template ReadAs<Derived>});
    }
};

/// Throws `Error` for a null root, and for records that form a circle.
template <class T>
Bytes Write(const T& value)
{
    Writer writer;
    return writer.Finish(Form<T>::Write(writer, value));
}

/// Reads the stream at the start of `bytes` and tells its length through `length`. Throws `Error`.
template <class T>
T Read(ByteView bytes, std::size_t* length = nullptr)
{
    Reader reader(bytes, length);
    reader.Allow(TypeOf<T>());
    T value = ReadNew<T>(reader, reader.Root());
    reader.CheckClasses();
    return value;
}

template <class T>
std::optional<T> TryRead(ByteView bytes)
{
    try
    {
        return Read<T>(bytes);
    }
    catch (const Error&)
    {
        return std::nullopt;
    }
}

} // namespace pelmora::nrbf
