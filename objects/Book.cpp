#include "objects/Book.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Book, color);

TINT_COMPONENT(Book) {}
