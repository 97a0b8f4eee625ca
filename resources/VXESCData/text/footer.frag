// Text and picture motion: where the animations stand at "iTime" (seconds
// into the object's "u_duration"), and the bitmap drawn there over the input.
// In edit mode the object stays at rest. At rest it is turned by "u_angle"
// (degrees, clockwise), the animations' turns added to it.
vec4 FUNCNAME(vec2 tc)
{
	VXPFIX_State s = VXPFIX_Rest();
	s.angle = radians(float(VXPFIX_u_angle));
	float now = VXPFIX_iTime;
	if (!VXPFIX_u_edit_mode) {
		float enterTime = VXPFIX_u_enter_effect_duration;
		if (enterTime > 0.0 && now < enterTime) {
			float p = clamp(now / enterTime, 0.0, 1.0);
			VXPFIX_Enter(VXPFIX_u_enter_movement_type, 1.0 - VXPFIX_Ease(VXPFIX_u_enter_ease_func_type, p), s);
			if (VXPFIX_u_used_enter_fade)
				s.alpha *= p;
		}
		float outTime = VXPFIX_u_out_effect_duration;
		float outStart = VXPFIX_u_duration - outTime;
		if (outTime > 0.0 && now > outStart) {
			float p = clamp((now - outStart) / outTime, 0.0, 1.0);
			VXPFIX_Out(VXPFIX_u_out_movement_type, VXPFIX_Ease(VXPFIX_u_out_ease_func_type, p), s);
			if (VXPFIX_u_used_out_fade)
				s.alpha *= 1.0 - p;
		}
	}
#ifdef MOTION_EFFECT
	s.alpha *= float(clamp(VXPFIX_u_opacity, 0, 100)) / 100.0;
#endif

	vec4 under = INPUT(tc);
	float alpha = clamp(s.alpha, 0.0, 1.0);
	if (alpha <= 0.0 || abs(s.scale.x) < 1e-6 || abs(s.scale.y) < 1e-6)
		return under;

	vec2 extent = VXPFIX_BoxExtent();
	if (extent.x <= 0.0 || extent.y <= 0.0)
		return under;

	// Back from the output (top down) to the bitmap: undo the move, the turn
	// (in square units, so it keeps the picture's shape) and the scale, then
	// find the place in the box.
	vec2 res = VXPFIX_u_resolution;
	vec2 aspect = vec2(res.x / res.y, 1.0);
	vec2 centre = vec2(VXPFIX_u_end_pos_x, VXPFIX_u_end_pos_y);
	vec2 d = (vec2(tc.x, VXPFIX_u_flip_rows != 0 ? 1.0 - tc.y : tc.y) - centre - s.offset) * aspect;
	float c = cos(s.angle);
	float n = sin(s.angle);
	d = vec2(c * d.x + n * d.y, c * d.y - n * d.x) / aspect;
	vec2 q = d / (s.scale * extent) + 0.5;
	if (any(lessThan(q, max(s.reveal.xy, vec2(0.0)))) || any(greaterThan(q, min(s.reveal.zw, vec2(1.0)))))
		return under;

	vec4 over = tex2D(VXPFIX_Tex, q) * alpha;
	return over + under * (1.0 - over.a);
}
