/*
 * Feeds the fuzzer's bytes to ExerciseStream, with the content mounted and the tables loaded once
 * beforehand because its account check needs them.
 */
#include "foundation/table/data_table_helper.h"
#include "fuzz/exercise_stream.h"
#include "platform/content/catalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    content::Mount(content::DefaultFolder());
    DataTableHelper::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExerciseStream({reinterpret_cast<const char*>(data), size});
    return 0;
}
