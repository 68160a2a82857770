# SubclassThunk.S: the x86 window procedure that CEasySubclass_v1 copies into
# every thunk block (GNU as, i686-w64-mingw32-as).
#
# The block is 452 bytes: these 400 bytes of code, twelve 32-bit slots that
# the subclasser writes, and one word that only the running code writes (the
# count of its calls). The code finds its own start with call/pop and reaches
# the slots relative to it, so the same bytes run at any address. It is
# assembled only to produce the constant text in CEasySubclass_v1.cpp
# (thunk-text.sh prints it; a test checks the two agree): change this file,
# then paste the new text.
#
# Called by the system as  LRESULT __stdcall WndProc(hWnd, uMsg, wParam, lParam):
#   1. save all registers; handled flag = 0, result = 0 (both on the stack, so
#      the sink may send messages to the same window and re-enter the thunk);
#      count the call as running;
#   2. Before phase: message in the Before entries -> probe -> sink checks ->
#      ISubclassingSink::Before(&handled, &result, &hWnd, &uMsg, &wParam, &lParam);
#      a non-zero handled flag skips steps 3 and 4;
#   3. result = CallWindowProc(previous procedure, hWnd, uMsg, wParam, lParam);
#   4. After phase (unless handled): message in the After entries -> probe ->
#      sink checks -> ISubclassingSink::After(&result, hWnd, uMsg, wParam, lParam);
#   5. WM_NCDESTROY: clear the window slot; the block is now due for release;
#   6. the call ends; when it was the last one running in a block due for
#      release, the block is released (see release); otherwise restore the
#      registers and return the result, removing the four arguments.
#
# A sink may destroy the window from inside a call (a click that closes the
# window, say): WM_NCDESTROY then arrives in a nested call while the outer
# one still has to return into the block. Counting the calls lets the block
# go only on the return of the outermost one.

        .intel_syntax noprefix
        .text

        .set CODE_SIZE,        400

# The slots follow the code; ebx points at the first of them (block + 400).
# By offset from ebx (offset from the start of the block in brackets):
        .set SLOT_HWND,        0       # (400) subclassed window, 0 when none
        .set SLOT_PREVPROC,    4       # (404) the procedure the thunk replaced
        .set SLOT_SINK,        8       # (408) ISubclassingSink*, not counted, 0 when none
        .set SLOT_MSGS,        12      # (412) Before entries, then After entries
        .set SLOT_BEFORE_CNT,  16      # (416)
        .set SLOT_AFTER_CNT,   20      # (420)
        .set SLOT_CALLWNDPROC, 24      # (424) user32!CallWindowProcW (A for ANSI windows)
        .set SLOT_SETWNDLONG,  28      # (428) user32!SetWindowLongW (A for ANSI windows)
        .set SLOT_PROBE,       32      # (432) run-state probe, or 0
        .set SLOT_HEAPFREE,    36      # (436) kernel32!HeapFree
        .set SLOT_HEAP,        40      # (440) heap that holds the block, or 0
        .set SLOT_RELEASE,     44      # (444) routine that frees the block and returns
        .set SLOT_CALLS,       48      # (448) calls running, plus RELEASE_DUE

# Set in the call count once the block is to be released: by the thunk at
# WM_NCDESTROY, or by UnSubclass for a block it takes out of the chain while
# a call of it runs. The block goes when the count falls to this value.
        .set RELEASE_DUE,      0x80000000

# The method table of the sink: IUnknown (3), IDispatch (4), After, Before.
        .set VT_AFTER,         7 * 4
        .set VT_BEFORE,        8 * 4

        .set GWL_WNDPROC,      -4
        .set WM_NCDESTROY,     0x82

# The frame, addressed through ebp once the prologue has run.
        .set F_HANDLED,        0       # handled flag (the sink writes a 16-bit Boolean)
        .set F_RESULT,         4
        .set F_SAVED_EDI,      8       # pushad area, 32 bytes
        .set F_SAVED_ESI,      12
        .set F_SAVED_EBP,      16
        .set F_SAVED_EBX,      24
        .set F_SAVED_EDX,      28
        .set F_SAVED_ECX,      32
        .set F_SAVED_EAX,      36
        .set F_RET,            40      # the caller's return address
        .set F_HWND,           44
        .set F_MSG,            48
        .set F_WPARAM,         52
        .set F_LPARAM,         56

thunk_start:
        pushad
        xor     eax, eax
        push    eax                             # result = 0
        push    eax                             # handled = 0
        mov     ebp, esp
        call    thunk_here
thunk_here:
        pop     ebx
        add     ebx, CODE_SIZE - (thunk_here - thunk_start)   # ebx = the slots
        inc     dword ptr [ebx + SLOT_CALLS]

# ---- Before phase ----------------------------------------------------------
        mov     ecx, [ebx + SLOT_BEFORE_CNT]
        test    ecx, ecx
        jz      call_previous
        mov     esi, [ebx + SLOT_MSGS]
        mov     eax, [ebp + F_MSG]
before_search:
        cmp     eax, [esi]
        je      before_found
        add     esi, 4
        dec     ecx
        jnz     before_search
        jmp     call_previous

before_found:
        mov     eax, [ebx + SLOT_PROBE]
        test    eax, eax
        jz      before_sink
        call    eax
        cmp     eax, 2
        jne     before_probe_not_2
        inc     dword ptr [ebp + F_HANDLED]     # handled = 1: the previous procedure only
        jmp     call_previous
before_probe_not_2:
        test    eax, eax
        jnz     before_sink
        push    dword ptr [ebx + SLOT_PREVPROC] # probe 0: put the previous
        push    GWL_WNDPROC                     # procedure back, forget the sink
        push    dword ptr [ebp + F_HWND]
        call    dword ptr [ebx + SLOT_SETWNDLONG]
        and     dword ptr [ebx + SLOT_SINK], 0

before_sink:
        mov     eax, [ebx + SLOT_SINK]
        test    eax, eax
        jz      call_previous
        mov     edx, [eax]                      # method table pointer
        test    edx, edx
        jle     call_previous                   # 0, or bit 31 set
        lea     ecx, [ebp + F_LPARAM]
        push    ecx
        lea     ecx, [ebp + F_WPARAM]
        push    ecx
        lea     ecx, [ebp + F_MSG]
        push    ecx
        lea     ecx, [ebp + F_HWND]
        push    ecx
        lea     ecx, [ebp + F_RESULT]
        push    ecx
        push    ebp                             # &handled
        push    eax                             # this
        call    dword ptr [edx + VT_BEFORE]
        cmp     dword ptr [ebp + F_HANDLED], 0
        jne     finish

# ---- The previous window procedure -----------------------------------------
call_previous:
        push    dword ptr [ebp + F_LPARAM]
        push    dword ptr [ebp + F_WPARAM]
        push    dword ptr [ebp + F_MSG]
        push    dword ptr [ebp + F_HWND]
        push    dword ptr [ebx + SLOT_PREVPROC]
        call    dword ptr [ebx + SLOT_CALLWNDPROC]
        mov     [ebp + F_RESULT], eax

# ---- After phase -----------------------------------------------------------
        cmp     dword ptr [ebp + F_HANDLED], 0
        jne     finish
        mov     ecx, [ebx + SLOT_AFTER_CNT]
        test    ecx, ecx
        jz      finish
        mov     esi, [ebx + SLOT_MSGS]          # the After entries follow
        mov     eax, [ebx + SLOT_BEFORE_CNT]    # the Before entries
        lea     esi, [esi + eax * 4]
        mov     eax, [ebp + F_MSG]
after_search:
        cmp     eax, [esi]
        je      after_found
        add     esi, 4
        dec     ecx
        jnz     after_search
        jmp     finish

after_found:
        mov     eax, [ebx + SLOT_PROBE]
        test    eax, eax
        jz      after_sink
        call    eax
        cmp     eax, 2
        je      finish
after_sink:
        mov     eax, [ebx + SLOT_SINK]
        test    eax, eax
        jz      finish
        mov     edx, [eax]
        test    edx, edx
        jle     finish
        push    dword ptr [ebp + F_LPARAM]
        push    dword ptr [ebp + F_WPARAM]
        push    dword ptr [ebp + F_MSG]
        push    dword ptr [ebp + F_HWND]
        lea     ecx, [ebp + F_RESULT]
        push    ecx
        push    eax                             # this
        call    dword ptr [edx + VT_AFTER]

# ---- Return ----------------------------------------------------------------
finish:
        cmp     dword ptr [ebp + F_MSG], WM_NCDESTROY
        jne     end_call
        and     dword ptr [ebx + SLOT_HWND], 0
        or      dword ptr [ebx + SLOT_CALLS], RELEASE_DUE
end_call:
        dec     dword ptr [ebx + SLOT_CALLS]
        cmp     dword ptr [ebx + SLOT_CALLS], RELEASE_DUE
        je      release                         # the last call of a block due
leave_thunk:
        mov     eax, [ebp + F_RESULT]
        mov     [ebp + F_SAVED_EAX], eax        # popad loads it into eax
        lea     esp, [ebp + F_SAVED_EDI]
        popad
        ret     16

# The block releases itself; no code of it may run once it is freed, so it
# jumps into the release routine (outside the block) instead of returning,
# with the caller's return address in place and the four arguments replaced
# by the routine's own:
#   ReleaseRoutine(HeapFree, heap, block, result)
# which calls HeapFree(heap, 0, block) and returns the result to the caller,
# removing the four values as the window procedure would have. All registers
# are restored before the jump; eax carries the routine's address, which the
# calling convention allows. A block whose heap slot is 0 is never released
# by itself.
release:
        mov     esi, [ebx + SLOT_HEAP]
        test    esi, esi
        jz      leave_thunk
        mov     eax, [ebx + SLOT_HEAPFREE]
        mov     [ebp + F_HWND], eax
        mov     [ebp + F_MSG], esi
        lea     eax, [ebx - CODE_SIZE]
        mov     [ebp + F_WPARAM], eax
        mov     eax, [ebp + F_RESULT]
        mov     [ebp + F_LPARAM], eax
        mov     eax, [ebx + SLOT_RELEASE]
        mov     [ebp + F_SAVED_EAX], eax        # popad loads it into eax
        lea     esp, [ebp + F_SAVED_EDI]
        popad
        jmp     eax                             # never back into the block

# Pad with int3 to exactly 400 bytes (the assembler refuses to move .org
# backwards, so longer code does not assemble).
        .org    thunk_start + CODE_SIZE, 0xCC
