# Runs one libFuzzer target RUNS times with seed SEED, from the seed corpus
# SEEDS and an emptied scratch corpus SCRATCH, so that every run is the same.
# libFuzzer writes new inputs into the first corpus folder: the scratch one.
# An input that breaks the target is saved in ARTIFACTS.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}" "${ARTIFACTS}")
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -seed=${SEED} -max_len=4096 -print_final_stats=1
            "-artifact_prefix=${ARTIFACTS}/" "${SCRATCH}" "${SEEDS}"
    RESULT_VARIABLE Result
)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${Result}); the input that broke it is in ${ARTIFACTS}")
endif()
