#include "model/params/ParamsWrapper.h"

#include "base/RecordJson.h"

template const Base::RecordSchema& Base::SchemaOf<Borea::ParamsWrapper>();
