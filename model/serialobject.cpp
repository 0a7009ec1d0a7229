#include "model/serialobject.h"

#include "model/archive.h"

void CSerialObject::Serialize(CArchive &ar)
{
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}
