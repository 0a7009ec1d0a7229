#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

class CArchive;
class CSerialObject;

// Run-time class record of a serializable class: the collection file names classes by these
// names and schema numbers, and the reader creates objects through the factory.
struct CClassRecord
{
    std::string_view Name;
    int Schema;
    std::unique_ptr<CSerialObject> (*Create)();
};

// Base of every object stored in a collection file.
class CSerialObject
{
public:
    virtual const CClassRecord &GetRuntimeClass() const = 0;
    virtual ~CSerialObject() = default;

    // Writes or reads the body, as the archive's direction says.
    void Serialize(CArchive &ar);
    virtual void Store(CArchive &ar) const = 0;
    virtual void Load(CArchive &ar) = 0;

    // Diagnostic hooks; nothing to check or show by default.
    virtual void AssertValid() const {}
    virtual void Dump(std::ostream &) const {}

protected:
    CSerialObject() = default;
    CSerialObject(const CSerialObject &) = default;
    CSerialObject &operator=(const CSerialObject &) = default;
};
