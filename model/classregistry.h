#pragma once

#include "model/serialobject.h"

#include <initializer_list>
#include <string_view>
#include <vector>

// The classes a reader may create, looked up by the name stored in the file.
class CClassRegistry
{
public:
    CClassRegistry() = default;
    CClassRegistry(std::initializer_list<const CClassRecord *> records);

    void Add(const CClassRecord &record);
    const CClassRecord *Find(std::string_view name) const;

private:
    std::vector<const CClassRecord *> Records;
};
