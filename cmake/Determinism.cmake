# qx_deterministic_float(<target>): the floating point of the play rules and
# the piece generator must give the same results on x86-64 at any
# optimisation level, in WebAssembly and on the server, which replays games.
# No contraction into fused multiply-adds (GCC contracts by default outside
# ISO mode, clang within expressions) and no fast-math; the evaluation order
# is the source's.
function(qx_deterministic_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
